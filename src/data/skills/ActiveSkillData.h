#pragma once

#include "data/save/DataGroup.h"
#include "data/save/fields/ValueData.h"
#include "data/skills/ActiveSkillDefinition.h"

namespace BW::Data {

/// The player's level in one active skill, whose id it shares. Level 0 means locked.
class ActiveSkillData : public DataGroup {
public:
    explicit ActiveSkillData(int id) : DataGroup(id) {}

    Shared<ActiveSkillDefinition> Definition() const;
    /// Within what the definition allows, whatever the save holds.
    int Level() const { return Math::Clamp(m_Level.Value(), 0, Definition()->maxLevel); }
    void SetLevel(int level) { m_Level.SetValue(level); }
    bool Unlocked() const { return Level() > 0; }
    bool Maxed() const { return Level() >= Definition()->maxLevel; }

    /// Gems to go from a level to the next; 0 stands for the present level.
    int GetUpgradeCost(int level = 0) const;
    bool CanUpgrade() const;
    bool Upgrade();

    bool CanUnlock() const;
    /// The conditions that are not met; none when all are.
    std::optional<std::string> GetLockedMessage() const;
    /// Also equips it. It does not ask CanUnlock, since the tutorial gives a skill away early.
    bool Unlock();

    bool Equip();
    bool Unequip();
    bool IsEquipped() const;

    Asset<Sprite> GetIcon() const;
    /// With what the next level changes, if there is one.
    std::string GetDescription() const;

private:
    bool LacksLevel() const;
    bool LacksMap() const;

    IntegerData& m_Level = AddData<IntegerData>(1);
};

}  // namespace BW::Data
