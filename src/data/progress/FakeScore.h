#pragma once

#include "data/ids/BattleMode.h"
#include "framework/Namespaces.h"

namespace BW::Data {

/// A row of "Data/FakeScores": an invented rival for the leaderboards. A score of 0 keeps it off a board.
struct FakeScore {
    static void Describe(Fields<FakeScore>& fields);

    /// In the campaign, map 0 stands for the board of overall progress.
    int GetScore(BattleMode mode, int mapId, bool hard) const;

    std::string name;
    /// Map x 100 + areas cleared.
    int progress = 0;
    /// Best times, in seconds.
    int map1 = 0, map2 = 0, map3 = 0, map4 = 0, map5 = 0, map6 = 0, map7 = 0, map8 = 0;
    int map9 = 0, map10 = 0, map11 = 0, map12 = 0, map13 = 0, map14 = 0, map15 = 0, map16 = 0;
    /// Area x 10 + wave.
    int endless = 0;
    int bossRush = 0;
};

}  // namespace BW::Data
