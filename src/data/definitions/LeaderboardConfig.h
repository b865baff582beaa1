#pragma once

#include "framework/Namespaces.h"

namespace BW::Data {

/// A row of "Data/Leaderboards".
struct LeaderboardConfig {
    static void Describe(Fields<LeaderboardConfig>& fields) {
        fields.Add("name", &LeaderboardConfig::name);
        fields.Add("id", &LeaderboardConfig::id);
        fields.Add("displayName", &LeaderboardConfig::displayName);
    }

    std::string name;
    /// What the leaderboard service calls it.
    std::string id;
    std::string displayName;
};

}  // namespace BW::Data
