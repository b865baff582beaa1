#pragma once

#include "data/progress/Stylist.h"

namespace BW::Data {

/// How far a run of a special mode got.
struct BattleRecord {
    static void Describe(Fields<BattleRecord>& fields) {
        fields.Add("areaId", &BattleRecord::areaId);
        fields.Add("deadCount", &BattleRecord::deadCount);
        fields.Add("killCount", &BattleRecord::killCount);
        fields.Add("stylist", &BattleRecord::stylist);
        fields.Add("stylistPt", &BattleRecord::stylistPt);
    }

    /// By the areas alone.
    int CompareTo(const BattleRecord& other) const { return (areaId > other.areaId) - (areaId < other.areaId); }

    /// The number of areas passed.
    int areaId = 0;
    int deadCount = 0;
    int killCount = 0;
    Stylist::Type stylist = Stylist::Type::D;
    float stylistPt = 0;
};

}  // namespace BW::Data
