#pragma once

#include "data/ids/IDs.h"

namespace BW::Data {

class TotalStats;

/// Whoever a stat sheet belongs to, as far as its conditional bonuses need to know.
class IStatsOwner {
public:
    virtual TotalStats& GetStats() = 0;
    virtual IDs::EquipmentType WeaponType() const = 0;
    virtual bool IsFullLife() const = 0;
    virtual bool IsLastLife() const = 0;

protected:
    ~IStatsOwner() = default;
};

}  // namespace BW::Data
