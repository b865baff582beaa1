#pragma once

#include "data/definitions/DataCollection.h"
#include "data/ids/BattleMode.h"

namespace BW::GamePlay {

/// Deals the power-ups that are offered to the hero. Its fields are the situation that it deals for.
struct PowerUpDraft {
    using Offers = Rows<PassiveAbilityDefinition>;
    /// Percents: common, rare, epic.
    using RarityRates = std::array<float, 3>;

    static constexpr int kOfferCount = 3;

    /// Each offer draws a rarity, and then a power-up of that rarity by weight; epic is drawn once at most.
    /// Every evolution that is ready then goes to the front, and pushes the last offer out.
    Offers Deal(bool removedEpic, const List<int>& exceptions) const;
    /// By weight alone.
    Offers DealStarters() const;

    /// Epics grow scarce once the hero has one.
    RarityRates Rates(bool removedEpic) const;
    /// Stacks make a power-up less likely, unless it can evolve.
    float WeightOf(const PassiveAbilityDefinition& powerUp) const;
    bool CanOffer(const PassiveAbilityDefinition& powerUp) const;
    bool CheckPassiveAbilityCondition(int condition) const;
    /// The stacks of all epic power-ups.
    int CountEpics() const;

    /// Stacks, by id.
    OrderedMap<int, int> owned;
    IDs::Rarity lastRarity = IDs::RARITY_NONE;
    float epicBonusRate = 0;
    int heroLevel = 0;
    int levelCap = 0;
    int lives = 0;
    bool hasSkill = false;
    IDs::EquipmentType weaponType{};
    int weaponId = 0;

    int playerLevel = 1;
    BattleMode mode = BattleMode::Campaign;
    bool replaying = false;
    // In the whole map.
    int meleeEnemies = 0;
    int rangedEnemies = 0;

private:
    int Owned(int id) const { return owned.ValueOr(id, 0); }
    RarityRates BaseRates() const;
    void AddEvolutions(Offers& offers) const;
};

}  // namespace BW::GamePlay
