#pragma once

#include "data/equipment/EquipmentItemData.h"

namespace BW::GamePlay {

/// All that the hero keeps through a respawn, and through a restart in the special modes.
/// A plain copy shares the weapon with the inventory; DeepCopy makes a checkpoint.
struct HeroRecord {
    static void Describe(Fields<HeroRecord>& fields);

    /// Leaves out whatever is zero, false or empty, so that a fresh record is "{}".
    Json Write() const;
    void OnRead();

    /// Within the run, from 0.
    int level = 0;
    Shared<EquipmentItemData> weaponData;
    /// All battle experience of the run.
    float curExp = 0;
    /// Stacks, by power-up id.
    OrderedMap<int, int> passives;
    OrderedMap<int, int> passivesMinor;
    int triggerSkillCount = 0;
    int deathCount = 0;
    /// Shields used up.
    int guardBreak = 0;
    /// Lives gained.
    int bonusLive = 0;
    /// These two are fixed when the run starts. While they are absent, the player's present ones apply.
    std::optional<ModMap> talentMods;
    /// Levels, by skill id.
    std::optional<OrderedMap<int, int>> skills;
    bool usedGemToRevive = false;
    bool usedAdsToRevive = false;
    /// Adverts still allowed for extra rewards, and for dealing power-ups again.
    int limitAds = 0;
    int limitRerollAds = 0;
};

}  // namespace BW::GamePlay
