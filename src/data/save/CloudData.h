#pragma once

#include <string>

#include "framework/Namespaces.h"

namespace BW::Data {

/// What the cloud slot holds.
struct CloudData {
    static void Describe(Fields<CloudData>& fields) {
        fields.Add("level", &CloudData::level);
        fields.Add("totalPlayTime", &CloudData::totalPlayTime);
        fields.Add("gameData", &CloudData::gameData);
    }

    int level = 0;
    /// Seconds.
    float totalPlayTime = 0;
    /// The export document.
    std::string gameData;
};

}  // namespace BW::Data
