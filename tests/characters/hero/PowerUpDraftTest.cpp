/*
 * Checks the rules by which power-ups are offered, on a small table of its own in place of the
 * game's data. A deal first draws a rarity from the rates, then a power-up of that rarity by
 * weight, leaving out what does not suit the draft. The tests take these steps one at a time,
 * rates, weights, filters and conditions, and then whole deals with forced and with free random
 * numbers. The draft is a plain value, so each test sets just the fields that it needs.
 */
#include "characters/hero/PowerUpDraft.h"

#include "data/powerups/PassiveAbilityDefinition.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using testing::UnorderedElementsAre;

constexpr int kCommon = 1, kEvolving = 2, kEpic = 3, kOtherEpic = 4, kEvolved = 5, kRare = 6, kGuard = IDs::PA_GUARD;

class PowerUpDraftTest : public EngineTest {
protected:
    PowerUpDraftTest() {
        // Ids 6, 7 and 8 each carry one requirement: player level, weapon type and skill. Id 5 is
        // not marked visible and is reached through its evolution, while 10 and 11 are starters,
        // kept out of normal deals.
        Assets::Put("Data/PassiveAbility", R"([
            {"id": 1, "rarity": 1, "stack": 5, "visible": true, "rateBase": 10},
            {"id": 2, "rarity": 1, "stack": 5, "visible": true, "rateBase": 10},
            {"id": 3, "rarity": 3, "stack": 4, "visible": true, "rateBase": 10},
            {"id": 4, "rarity": 3, "stack": 1, "visible": true, "rateBase": 10},
            {"id": 5, "rarity": 4, "stack": 1, "rateBase": 10},
            {"id": 6, "rarity": 2, "stack": 1, "visible": true, "rateBase": 10, "playerLevel": 5},
            {"id": 7, "rarity": 2, "stack": 1, "visible": true, "rateBase": 10, "weaponTypes": ["WeaponShotgun"]},
            {"id": 8, "rarity": 2, "stack": 1, "visible": true, "rateBase": 10, "condition": "PAC_ACTIVE_SKILL"},
            {"id": 9, "rarity": 2, "stack": 1, "visible": true, "rateBase": 10},
            {"id": 10, "rarity": 1, "stack": 1, "visible": true, "rateBase": 10, "starter": true},
            {"id": 11, "rarity": 3, "stack": 1, "visible": true, "rateBase": 10, "starter": true}])");
        // Both rows are fulfilled by three stacks of 2 and one of 1, but 99 has no row among the
        // power-ups, so a ready evolution with an unknown result must not spoil the deal. The
        // first row also shows that one of its sub-upgrades is enough, as 6 is not held.
        Assets::Put("Data/InBattleUpgradeEvols", R"([
            {"mainUpgradeId": 2, "mainUpgradeStack": 3, "subUpgradeIds": [6, 1], "upgradeEvoled": 5},
            {"mainUpgradeId": 2, "mainUpgradeStack": 3, "subUpgradeIds": [1], "upgradeEvoled": 99}])");
    }

    static List<int> Ids(const PowerUpDraft::Offers& offers) {
        List<int> ids;
        for (const auto& offer : offers) ids.push_back(offer->id);
        return ids;
    }

    float Weight(int id) const { return m_Draft.WeightOf(*DataCollection::Instance().GetPowerUp(id)); }

    PowerUpDraft m_Draft{.weaponType = IDs::WeaponHandgun, .weaponId = 1};
};

TEST_F(PowerUpDraftTest, EpicsGrowScarceByModeAndByWhatIsOwned) {
    using enum BattleMode;
    // With one epic owned in the campaign, the epic rate is taken from the other two at 67 to 33:
    // 6 gives 58.06 - 4.02 = 54.04 and 41.94 - 1.98 = 39.96. A bonus of 12 raises it to 18, which
    // leaves 46 and 36. The bonus does not help right after an epic in that case. The rates are
    // weights and need not add up to 100: level 20 gives 58 + 36 + 8 = 102.
    const struct {
        BattleMode mode;
        int playerLevel, epics;
        bool lastWasEpic;
        float bonus;
        bool removed;
        PowerUpDraft::RarityRates rates;
    } cases[] = {
        {Campaign, 6, 0, false, 0, false, {40, 36, 24}},        {Campaign, 8, 0, false, 10, false, {46, 36, 18}},
        {Campaign, 19, 0, false, 0, true, {64, 36, 0}},         {Campaign, 20, 0, false, 0, false, {58, 36, 8}},
        {Campaign, 8, 1, false, 0, false, {54.04f, 39.96f, 6}}, {Campaign, 8, 1, false, 12, false, {46, 36, 18}},
        {Campaign, 8, 1, true, 12, false, {58.06f, 41.94f, 0}}, {Campaign, 8, 2, false, 0, false, {58.06f, 41.94f, 0}},
        {Endless, 1, 2, false, 0, false, {70, 20, 10}},         {Endless, 1, 4, false, 5, false, {80, 20, 0}},
        {BossRush, 1, 1, true, 0, false, {80, 20, 0}},          {BossRush, 1, 0, true, 5, false, {45, 20, 35}},
    };
    for (const auto& c : cases) {
        PowerUpDraft draft{.lastRarity = c.lastWasEpic ? IDs::RARITY_EPIC : IDs::RARITY_RARE,
                           .epicBonusRate = c.bonus,
                           .playerLevel = c.playerLevel,
                           .mode = c.mode};
        // The epics are all stacks of one power-up, so the rates must go by stacks and not by how
        // many different epics are held.
        if (c.epics > 0) draft.owned[kEpic] = c.epics;
        EXPECT_THAT(draft.Rates(c.removed), Pointwise(FloatNear(0.001f), c.rates)) << "case " << &c - cases;
    }
}

TEST_F(PowerUpDraftTest, StacksWeighAgainstAPowerUpUnlessItCanEvolve) {
    m_Draft.owned = {{kCommon, 2}, {kEvolving, 2}};
    // Both hold 2 of 5 stacks at the same base rate. The common one falls to 30, though it is a
    // sub-upgrade of an evolution; being the main upgrade is what lifts the other to 70.
    EXPECT_EQ(Weight(kCommon), 30);
    EXPECT_EQ(Weight(kEvolving), 70);

    m_Draft.replaying = true;
    List<float> shieldByLevel;
    // On a replay the guard's weight climbs over the first three hero levels and then drops to its
    // base rate of 10.
    for (; m_Draft.heroLevel < 4; ++m_Draft.heroLevel) shieldByLevel.push_back(Weight(kGuard));
    EXPECT_THAT(shieldByLevel, ElementsAre(20, 30, 40, 10));
}

TEST_F(PowerUpDraftTest, OffersOnlyWhatSuitsAndNeverTwice) {
    m_Draft.owned = {{kCommon, 5}};
    // The second argument lists ids to leave out. With 1 at its full stack and the epics excluded,
    // just two power-ups suit, and the deal gives two rather than repeat one to make three.
    EXPECT_THAT(Ids(m_Draft.Deal(false, {kEpic, kOtherEpic})), UnorderedElementsAre(kEvolving, kGuard));
    EXPECT_THAT(Ids(m_Draft.DealStarters()), UnorderedElementsAre(10, 11));

    const PowerUpDraft veteran{.hasSkill = true, .weaponType = IDs::WeaponShotgun, .playerLevel = 5};
    EXPECT_THAT(Ids(veteran.Deal(false, {kCommon, kEvolving, kEpic, kOtherEpic, kGuard})),
                UnorderedElementsAre(kRare, 7, 8));
}

TEST_F(PowerUpDraftTest, ConditionsTurnAtTheirLimits) {
    const auto holding = [](const PowerUpDraft& draft) {
        List<int> codes;
        for (int code = 1; code <= 6; ++code) {
            if (draft.CheckPassiveAbilityCondition(code)) codes.push_back(code);
        }
        return codes;
    };
    // Ten melee against five ranged enemies is the limit that codes 3 and 4 share, so both hold.
    // Eleven drops 3 and nine drops 4. Codes 1 and 2 hold at level 3 of 7 with 2 lives, and are
    // gone at level 4 with 3. Code 5 appears with the skill.
    EXPECT_THAT(holding({.heroLevel = 3, .levelCap = 7, .lives = 2, .meleeEnemies = 10, .rangedEnemies = 5}),
                ElementsAre(1, 2, 3, 4, 6));
    EXPECT_THAT(holding({.heroLevel = 4, .levelCap = 7, .lives = 3, .meleeEnemies = 11, .rangedEnemies = 5}),
                ElementsAre(4, 6));
    EXPECT_THAT(holding({.heroLevel = 1, .lives = 3, .hasSkill = true, .meleeEnemies = 9, .rangedEnemies = 5}),
                ElementsAre(3, 5, 6));
}

TEST_F(PowerUpDraftTest, EpicIsDrawnOnceAndAMissingRarityFallsBackOnTheFirstRow) {
    // Each offer draws a rarity and a weight. After the epic, 70 and 75 of 76 are both rare.
    Random::Play().Force({99, 45, 70, 0, 75, 0});
    EXPECT_THAT(Ids(m_Draft.Deal(false, {})), ElementsAre(kOtherEpic, kGuard, kCommon));

    for (int i = 0; i < 200; ++i) {
        const List<int> ids = Ids(m_Draft.Deal(false, {}));
        ASSERT_FALSE(ids.Contains(kEpic) && ids.Contains(kOtherEpic));
    }
}

TEST_F(PowerUpDraftTest, AReadyEvolutionLeadsTheOffers) {
    // The cases after the first each break one condition: a stack too few, no sub-upgrade, and the
    // evolution already owned. Epics are removed from these deals, yet a ready evolution still
    // comes first.
    const std::pair<OrderedMap<int, int>, bool> cases[] = {
        {{{kEvolving, 3}, {kCommon, 1}}, true},
        {{{kEvolving, 2}, {kCommon, 1}}, false},
        {{{kEvolving, 3}}, false},
        {{{kEvolving, 3}, {kCommon, 1}, {kEvolved, 1}}, false},
    };
    for (const auto& [owned, ready] : cases) {
        m_Draft.owned = owned;
        const List<int> ids = Ids(m_Draft.Deal(true, {}));
        EXPECT_EQ(ids.Count(), 3);
        EXPECT_EQ(ids.IndexOf(kEvolved), ready ? 0 : -1);
    }
}

}  // namespace
}  // namespace BW
