/*
 * Picks the power-ups that the hero may choose from, given the situation in the draft's fields,
 * which the caller fills in first. Deal puts each allowed power-up that is no starter into a
 * weighted deck, works out the chances of the rarities, and then draws a rarity and a card for
 * each place. Evolutions that are ready displace some of those offers at the end. Starters go
 * through the same deck, but without a rarity. The methods only read the fields, so dealing
 * changes nothing about the hero.
 */
#include "characters/hero/PowerUpDraft.h"

#include "data/ids/Constants.h"
#include "data/powerups/InBattleUpgradeEvoledDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "framework/math/Randomize.h"

namespace BW::GamePlay {

namespace {

// Places in a RarityRates.
constexpr int kCommon = 0;
constexpr int kRare = 1;
constexpr int kEpic = 2;

/// A special mode offers no more epics once the hero holds this many.
constexpr int kMostEpicsInSpecialModes = 4;

/// In the campaign the second epic is this many times rarer than the first, and most of what it loses goes to commons.
constexpr float kSecondEpicRarity = 3;
constexpr float kSecondEpicShareToCommon = 0.67f;

/// Power-ups that can still be dealt, with their weights.
class Deck {
public:
    void Add(const Shared<PassiveAbilityDefinition>& powerUp, float weight) {
        m_PowerUps.push_back(powerUp);
        m_Weights.push_back(weight);
    }

    bool IsEmpty() const { return m_PowerUps.empty(); }

    /// Takes one out. When none of that rarity is left, it is the first.
    Shared<PassiveAbilityDefinition> Draw(std::optional<int> rarity = {}) {
        // Works on a copy, so that a rarity ruled out for this draw keeps its weights for the
        // next.
        List<float> chances = m_Weights;
        for (int i = 0; i < chances.Count(); ++i) {
            if (rarity && m_PowerUps[i]->rarity != *rarity) chances[i] = 0;
        }
        // The deck must hold at least one card here; both dealing loops test IsEmpty before they
        // draw.
        const int index = Randomize::GetRandomIndexOfChances(chances);
        const Shared<PassiveAbilityDefinition> drawn = m_PowerUps[index];
        m_PowerUps.RemoveAt(index);
        m_Weights.RemoveAt(index);
        return drawn;
    }

private:
    // The two lists run in step: an index means the same card in both, so whatever adds or removes
    // has to touch both.
    PowerUpDraft::Offers m_PowerUps;
    List<float> m_Weights;
};

}  // namespace

PowerUpDraft::Offers PowerUpDraft::Deal(bool removedEpic, const List<int>& exceptions) const {
    Deck deck;
    for (const auto& powerUp : DataCollection::Instance().powerUps) {
        if (powerUp->starter || exceptions.Contains(powerUp->id) || !CanOffer(*powerUp)) continue;
        deck.Add(powerUp, WeightOf(*powerUp));
    }

    // This copy is changed during the deal, so the epic chance is back in the next one.
    RarityRates rates = Rates(removedEpic);
    Offers offers;
    while (offers.Count() < kOfferCount && !deck.IsEmpty()) {
        // Places count from 0 and rarities from 1, hence the + 1.
        const int rarity = Randomize::GetRandomIndexOfChances(rates) + 1;
        // The roll alone uses up the epic chance, even if the deck had no epic left to give.
        if (rarity == IDs::RARITY_EPIC) rates[kEpic] = 0;
        offers.push_back(deck.Draw(rarity));
    }
    AddEvolutions(offers);
    return offers;
}

PowerUpDraft::Offers PowerUpDraft::DealStarters() const {
    Deck deck;
    for (const auto& powerUp : DataCollection::Instance().powerUps) {
        if (!powerUp->starter || !CanOffer(*powerUp)) continue;
        // The factor is the number of stacks still to be had: with 5 stacks and 2 owned, the base
        // rate counts three times. CanOffer has ruled out full stacks, so it is at least 1.
        deck.Add(powerUp, powerUp->rateBase * static_cast<float>(powerUp->stack - Owned(powerUp->id)));
    }

    Offers offers;
    while (offers.Count() < kOfferCount && !deck.IsEmpty()) offers.push_back(deck.Draw());
    return offers;
}

bool PowerUpDraft::CanOffer(const PassiveAbilityDefinition& powerUp) const {
    return powerUp.visible && Owned(powerUp.id) < powerUp.stack && playerLevel >= powerUp.playerLevel &&
           powerUp.HasValidWeapon(weaponType, weaponId) && CheckPassiveAbilityCondition(powerUp.condition);
}

bool PowerUpDraft::CheckPassiveAbilityCondition(int condition) const {
    // The battle conditions count one ranged enemy as two melee ones, and a tie satisfies both: 4
    // melee and 2 ranged pass either. The level cap is halved as a whole number, so a cap of 15
    // allows levels up to 7. An unlisted condition passes.
    switch (condition) {
        case IDs::PAC_MINIMUM_LIFE_2: return lives < 3;
        case IDs::PAC_HALF_MAXMUM_LEVEL: return heroLevel <= levelCap / 2;
        case IDs::PAC_DISTANCE_BATTLE: return meleeEnemies <= rangedEnemies * 2;
        case IDs::PAC_CLOSE_BATTLE: return rangedEnemies * 2 <= meleeEnemies;
        case IDs::PAC_ACTIVE_SKILL: return hasSkill;
        default: return true;
    }
}

float PowerUpDraft::WeightOf(const PassiveAbilityDefinition& powerUp) const {
    const int stack = Owned(powerUp.id);
    float weight = powerUp.rateBase;
    // On a replay, a shield tends to come early.
    if (replaying && powerUp.id == IDs::PA_GUARD && stack == 0 && heroLevel <= 2) {
        // Triples the weight at level 1 and quadruples it at level 2.
        weight *= static_cast<float>(heroLevel + 2);
    }
    const bool evolving = stack > 0 && DataCollection::Instance().CanEvol(powerUp.id);
    // With 5 stacks and 2 owned, the factor is 3, or 7 if the power-up can evolve.
    return weight * static_cast<float>(evolving ? powerUp.stack + stack : powerUp.stack - stack);
}

int PowerUpDraft::CountEpics() const {
    int count = 0;
    for (const auto& [id, stack] : owned) {
        if (DataCollection::Instance().GetPowerUp(id)->rarity == IDs::RARITY_EPIC) count += stack;
    }
    return count;
}

// Only the campaign looks at the player's level. Each band includes its upper limit, so level 10
// still uses the second table and level 11 the third.
PowerUpDraft::RarityRates PowerUpDraft::BaseRates() const {
    if (mode != BattleMode::Campaign) return Constants::PA_RARITIES_RATE_ENDLESS_MODE;
    if (playerLevel <= 6) return Constants::PA_RARITIES_RATE_0_6;
    if (playerLevel <= 10) return Constants::PA_RARITIES_RATE_7_10;
    return playerLevel <= 19 ? Constants::PA_RARITIES_RATE_11_19 : Constants::PA_RARITIES_RATE_20;
}

PowerUpDraft::RarityRates PowerUpDraft::Rates(bool removedEpic) const {
    RarityRates rates = BaseRates();
    // Moves the difference between the old and new epic rate to the other two, so the sum stays
    // the same. If the bonus lifts the epic rate above its old value, the difference is negative
    // and the others shrink.
    const auto setEpic = [&rates](float rate, float shareToCommon) {
        const float freed = std::exchange(rates[kEpic], rate) - rate;
        rates[kCommon] += freed * shareToCommon;
        rates[kRare] += freed * (1 - shareToCommon);
    };

    const int epics = CountEpics();
    // No epic directly after an epic. With nothing owned, lastRarity is ignored.
    const bool afterEpic = !owned.empty() && lastRarity == IDs::RARITY_EPIC;
    if (mode != BattleMode::Campaign) {
        const bool open = epics < kMostEpicsInSpecialModes && !afterEpic;
        setEpic(open ? rates[kEpic] / static_cast<float>(epics + 1) + epicBonusRate : 0, 1);
    } else if (epics > 0) {
        // An epic rate of 9 without a bonus falls to 3; of the 6 set free, 4.02 go to common and
        // 1.98 to rare. From two epic stacks on, the rate is 0.
        const bool open = epics == 1 && !afterEpic;
        setEpic(open ? rates[kEpic] / kSecondEpicRarity + epicBonusRate : 0, kSecondEpicShareToCommon);
    }
    // Comes last, so that it overrides the bonus added above.
    if (removedEpic) setEpic(0, 1);
    return rates;
}

void PowerUpDraft::AddEvolutions(Offers& offers) const {
    const DataCollection& data = DataCollection::Instance();
    for (const auto& evolution : data.inBattleUpgradesEvolved) {
        // The evolved form must not be owned yet, the main upgrade needs its full number of
        // stacks, and one of the sub upgrades is enough.
        const bool ready = Owned(evolution->upgradeEvoled) == 0 &&
                           Owned(evolution->mainUpgradeId) >= evolution->mainUpgradeStack &&
                           std::ranges::any_of(evolution->subUpgradeIds, [this](int id) { return Owned(id) > 0; });
        const Shared<PassiveAbilityDefinition> evolved = data.GetPowerUp(evolution->upgradeEvoled);
        if (!ready || !evolved) continue;
        // Swapping keeps the number of offers; only an empty list grows. When several are ready,
        // the later one ends up in front.
        if (!offers.empty()) offers.pop_back();
        offers.InsertAt(0, evolved);
    }
}

}  // namespace BW::GamePlay
