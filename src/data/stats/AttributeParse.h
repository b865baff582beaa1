#pragma once

#include "data/stats/Mod.h"

namespace Orvik::Pattern::Data {

/// A stat's value at level 1, and how it grows. The plural fields serve stats with several numbers; a singular one
/// that is not 0 stands in their place.
struct AttributeParse {
    static void Describe(Fields<AttributeParse>& fields);

    virtual ~AttributeParse() = default;

    /// 0 at level 0 and below the unlock level. An index picks from the plural fields.
    float GetValue(int level, int index = -1) const;
    int GetIntValue(int level, int index = -1) const;
    bool GetBoolValue(int level, int index = -1) const { return GetValue(level, index) >= 1; }

    /// Never empty. Unlike GetValue, it goes on falling below the unlock level.
    List<float> GetValues(int level) const;

    /// The value, and what the next level adds to it.
    std::string GetDescription(int level, int nextLevel, int index = -1) const;

    /// The row as it is written, without any growth.
    BW::Mod ToMod() const { return {id, values.empty() ? List<float>{value} : values}; }

    BW::IDs::Mod id{};
    float value = 0;
    /// The level at which growth begins; 0 means level 1.
    int unlock = 0;
    float increase = 0;
    /// The most that growth may add; 0 means no limit.
    float max = 0;
    List<float> values;
    List<float> increases;
    List<float> unlocks;
    List<float> maxes;
    std::string valueString;

protected:
    virtual bool CapsGrowth() const { return true; }

private:
    float Growth(int level, float unlockLevel, float perLevel, float cap) const;
};

}  // namespace Orvik::Pattern::Data
