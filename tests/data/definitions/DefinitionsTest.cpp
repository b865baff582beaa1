/*
 * Checks how rows of the data tables turn into values, texts and lookups. Row parses a single
 * definition straight from JSON, while Catalogue goes through the shared DataCollection, which
 * reads what a test has put in as assets. The growth rules come first, since the descriptions and
 * bonuses after them are computed from values at one or two levels. Short keeps the expected texts
 * legible by replacing the colour tags. The last test turns to the settings and what a restart
 * does to them.
 */
#include "data/definitions/DataCollection.h"
#include "data/economy/RewardDefinitions.h"
#include "data/enemies/EnemyDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/settings/AssetsCollection.h"
#include "data/settings/GameSettings.h"
#include "data/skills/ActiveSkillDefinition.h"
#include "data/stats/ModDefinition.h"
#include "data/talents/TalentSelectionDefinition.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace BW {

namespace {

using namespace IDs;

// T stands in the return type alone, so it cannot be deduced and each call has to name it.
template <class T>
T Row(std::string_view json) {
    return FromJsonText<T>(json).value();
}

/// Colour tags in short: <v> for a value, <+> for a gain and <-> for something bad.
std::string Short(std::string text) {
    // Closing tags are dropped, so a mark shows where a colour begins but not where it ends. A
    // test that cares about the end has to compare the raw text.
    for (const auto& [tag, mark] :
         {std::pair{"<color=#D5FF00>", "<v>"}, {"<color=#01FF00>", "<+>"}, {"<color=red>", "<->"}, {"</color>", ""}}) {
        text = Replace(text, tag, mark);
    }
    return text;
}

/// Has two stats that no text table knows.
class DefinitionsTest : public EngineTest {
protected:
    // Stat 101 is good when it rises and shows a plus sign. Stat 102 is the reverse, as a delay
    // would be: a rise is bad, and a negative value has a wording of its own.
    DefinitionsTest() {
        Assets::Put("Data/Mods", R"([
            {"mod": 101, "positiveDescription": "Power {0}", "positiveColor": 1, "addSign": true},
            {"mod": 102, "positiveDescription": "Slower {0}", "negativeDescription": "Faster {0}", "positiveColor": -1}])");
    }

    static DataCollection& Catalogue() { return DataCollection::Instance(); }
};

TEST_F(DefinitionsTest, RowsGrowFromTheirUnlockLevelUpToTheirCap) {
    struct Case {
        const char* json;
        int level;
        float capped, uncapped;
    };
    // A value starts at the unlock level, 1 if none is given, and grows with each level after it:
    // 10 + 2 x 4 = 18 at level 5, or 10 + 2 x 2 = 14 with unlock 3. Below the unlock it is 0. The
    // max of 5 limits the growth and not the result, so 10 + 5 = 15; ModParse ignores it and gives
    // 18.
    for (const Case& each : {Case{R"({"value": 10, "increase": 2})", 0, 0, 0},
                             {R"({"value": 10, "increase": 2})", 5, 18, 18},
                             {R"({"value": 10, "increase": 2, "unlock": 3})", 2, 0, 0},
                             {R"({"value": 10, "increase": 2, "unlock": 3})", 5, 14, 14},
                             {R"({"value": 10, "increase": 2, "max": 5})", 5, 15, 18}}) {
        EXPECT_EQ(Row<AttributeParse>(each.json).GetValue(each.level), each.capped) << each.json;
        EXPECT_EQ(Row<ModParse>(each.json).GetValue(each.level), each.uncapped) << each.json;
    }

    const auto several = Row<ModParse>(R"({"values": [1, 2], "increases": [1]})");
    // The two getters treat a short list of increases differently. GetValues takes a missing
    // increase as 0, so the second value stays 2, while GetValue reuses the last one: 2 + 1 x 2 =
    // 4.
    EXPECT_EQ(several.GetValues(3), List<float>({3, 2}));
    EXPECT_EQ(several.GetValue(3, 1), 4) << "an index past the end takes the last element";
    // An increase without a value grows nothing.
    EXPECT_EQ(Row<ModParse>(R"({"increase": 4})").GetValues(3), List<float>({0}));
    // GetValues does not stop at the unlock level but counts backwards below it: 10 + 2 x (1 - 3)
    // = 6, where GetValue gives 0.
    EXPECT_EQ(Row<ModParse>(R"({"value": 10, "increase": 2, "unlock": 3})").GetValues(1), List<float>({6}));
}

TEST_F(DefinitionsTest, AStatPutsValuesAndChangesIntoWords) {
    const ModDefinition& power = *Catalogue().GetMod(101);
    const ModDefinition& delay = *Catalogue().GetMod(102);
    EXPECT_EQ(power.GetDescription({0.5f}), "Power <color=#D5FF00>+0.5</color>");
    // With a second list the text shows the first value and, in brackets, the difference to the
    // second. A loss is red, and the plus sign moves from the value to the difference.
    EXPECT_EQ(power.GetDescription({12}, {10}), "Power <color=#D5FF00>12</color>(<color=red>-2</color>)");
    // Two decimals at most, and the exact tie 0.125 goes down to 0.12.
    EXPECT_EQ(Short(power.GetDescription({0.125f})), "Power <v>+0.12");
    EXPECT_EQ(Short(power.GetDescription({10}, {12})), "Power <v>10(<+>+2)");
    // From zero there is no old value worth showing, so the whole new value appears as a gain.
    EXPECT_EQ(Short(power.GetDescription({0}, {3})), "Power <+>+3");
    // The additional text gives the difference alone. 10.1f - 10 is not exactly 0.1 in float, and
    // the rounding hides that.
    EXPECT_EQ(Short(power.GetAdditionalDescription({10}, {10.1f})), "Power <+>+0.1");
    EXPECT_EQ(Short(delay.GetDescription({5})), "Slower <->5");
    // A negative value picks the other wording and is shown without its minus. Since a fall is
    // good for this stat, it gets the colour of a value and not that of something bad.
    EXPECT_EQ(Short(delay.GetDescription({-5})), "Faster <v>+5");
    // From -5 to -8 is an improvement of 3, judged by the direction of the stat and not by the
    // larger number.
    EXPECT_EQ(Short(delay.GetDescription({-5}, {-8})), "Faster <v>5(<+>+3)");
    EXPECT_EQ(Short(delay.GetAdditionalDescription({-5})), "Faster <+>+5");
}

TEST_F(DefinitionsTest, PowerUpsSkillsAndTalentsFillTheirOwnFormats) {
    auto powerUp = Row<PassiveAbilityDefinition>(R"({"id": 900, "description": "Deal {0} in {1}. [ATT]",
        "Attributes": [{"id": 101, "value": 10, "increase": 5}, {"id": 102, "value": 2}]})");
    // The numbered places take the attributes in order, and the [ATT] mark expands to the stats'
    // own texts, one per line.
    EXPECT_EQ(Short(powerUp.GetDescription(1)), "Deal <v>10 in <->2. Power <v>+10\nSlower <->2");
    EXPECT_EQ(Short(powerUp.GetDescription(1, 2)), "Deal <v>10(<+>+5) in <->+2. Power <v>10(<+>+5)\nSlower <->2");
    // The additional text leaves the stat lines out. The space in front of the mark stays, so the
    // expected string ends in a blank.
    EXPECT_EQ(Short(powerUp.GetAdditionalDescription(1, 2)), "Deal <+>5 in <->2. ");
    // With no description of its own, a power-up falls back on the lines of its stats.
    powerUp.description.clear();
    powerUp.Attributes.InsertAt(0, Row<ModParse>(R"({"id": 555, "value": 1})"));
    EXPECT_EQ(Short(powerUp.GetDescription(0, 1)), "Power <+>+10\nSlower <->2") << "the unknown stat is left out";

    const auto skill =
        Row<ActiveSkillDefinition>(R"({"id": 900, "duration": 5, "description": "{0} {1} {2} for [durafield]",
        "Attributes": [{"id": 101, "values": [12.346, 0, 4], "increases": [1, 4, 0]}]})");
    // For a skill the numbered places run through the values of its one attribute, unlike the
    // power-up above, where each place stands for an attribute.
    EXPECT_EQ(Short(skill.GetDescription(1)), "<v>12.35 <v>0 <v>4 for <v>5");
    // A value that grows gets an arrow with the increase. The second starts from 0, so its arrow
    // stands alone; the third does not grow and appears without an arrow.
    EXPECT_EQ(Short(skill.GetDescription(1, 2)), "<v>12.35 <+>(↑1) <+>(↑4) <+>4 for <v>5");

    const auto talent = Row<TalentSelectionDefinition>(R"({"customDescriptions": ["Gain {0}"],
        "Attributes": [{"id": 101, "value": 10, "increase": 0.1}, {"id": 101, "value": 5}]})");
    // The first argument chooses the attribute and the next two are the old and the new level.
    // Level 0 means not yet owned, so the full 10 is a gain.
    EXPECT_EQ(Short(talent.GetDescription(0, 0, 1)), "Gain <+>+10");
    EXPECT_EQ(Short(talent.GetDescription(0, 1, 2)), "Gain <v>10<+>(+0.1)");
    // There is one custom text for two attributes, so the second uses the wording of its stat.
    EXPECT_EQ(Short(talent.GetDescription(1, 1)), "Power <v>+5");
}

TEST_F(DefinitionsTest, APowerUpGivesOnlyWhatANewStackAdds) {
    const auto powerUp = Row<PassiveAbilityDefinition>(R"({"id": 42, "Attributes": [
        {"id": 101, "values": [10, 3], "increases": [5, 0]}, {"id": 101, "values": [1, 1], "increases": [1, 1]}]})");
    EXPECT_EQ(powerUp.GetModsBonus(0, 3)[0].values, List<float>({20, 3}));
    // The bonus is the value at the new level minus that at the old: 20 - 15 = 5 from 2 to 3.
    // Starting from 0 gives the full value, and going back to 0 gives the negative of all that was
    // granted, so that it can be taken away again.
    EXPECT_EQ(powerUp.GetModsBonus(2, 3)[0].values, List<float>({5, 0}));
    EXPECT_EQ(powerUp.GetModsBonus(2, 0)[0].values, List<float>({-15, -3}));
    // Attributes of the same stat are added place by place: 15 + 2 = 17 and 3 + 2 = 5 at level 2.
    EXPECT_EQ(powerUp.GetDictMods(2).At(101), List<float>({17, 5}));
    EXPECT_TRUE(powerUp.HasValidWeapon(WeaponLauncher, 4));
    EXPECT_FALSE(powerUp.HasValidWeapon(WeaponLauncher, 6));
}

TEST_F(DefinitionsTest, EnemiesGetTheirAttacksAndGrowWithTheirLevel) {
    Assets::Put("Data/EnemiesV2",
                R"([{"id": 1, "hp": 100, "hpMultiplier": 0.5, "hpMultiplierInc": 0.1}, {"id": 2, "newKey": 1}])");
    // Enemy 2 has two attack rows, kept in table order, and it is the later one that makes it
    // ranged. The row for enemy 9, which has no definition, must not disturb loading, and neither
    // must the unknown key in the enemy table.
    Assets::Put("Data/EnemyAttacks",
                R"([{"enemyId": 2, "controller": "B"}, {"enemyId": 9}, {"enemyId": 2, "fireProjectile": true}])");
    const List<Data::Mod> mods = Catalogue().GetEnemy(1)->GetMods(3);
    ASSERT_EQ(mods.Count(), 1);
    EXPECT_EQ(mods[0].Value(), 240);
    EXPECT_FALSE(Catalogue().GetEnemy(1)->HasRangedAttack());
    EXPECT_TRUE(Catalogue().GetEnemy(2)->HasRangedAttack());
    EXPECT_EQ(Catalogue().GetEnemy(2)->attacks[0].controller, "B");
    // An unknown id throws, so callers of GetEnemy cannot test for a missing row with a null
    // check.
    EXPECT_THROW(Catalogue().GetEnemy(3), std::exception);
}

TEST_F(DefinitionsTest, TheCatalogueWorksOutRanksAndBaseAttack) {
    // From 100 each rank asks 1.3 times the one before, up to 285.61; the last two steps are
    // steeper.
    const List<float> points = {0, 100, 130, 169, 219.7f, 285.61f, 393.21f, 553.49f};
    for (int rank = 0; rank < points.Count(); ++rank)
        EXPECT_NEAR(Catalogue().stylists[rank]->point, points[rank], 0.01);
    // Nine lies past the eight ranks, and the lookup still has to return a usable row.
    EXPECT_EQ(Catalogue().GetStylist(Stylist::Type{9})->sustain, 6.5f);
    // The total adds up the steps to that rank: 100 + 130 = 230.
    EXPECT_FLOAT_EQ(Catalogue().GetStylistTotalPoint(Stylist::Type::C), 230);

    EXPECT_EQ(DataCollection::GetBaseAttackValue(3, 10), 169);
    EXPECT_EQ(DataCollection::GetBaseAttackValue(6, 2), 87);
    EXPECT_EQ(DataCollection::GetBaseAttackValue(7, 10), 0);
    EXPECT_EQ(DataCollection::GetCurrencyName(CURRENCY_MONEY), "");
}

TEST_F(DefinitionsTest, AGiftDrawThatMissesGivesTheFirstPossibleRow) {
    Assets::Put("Data/SecretDropRates",
                R"([{"rewardValue": 1}, {"rewardValue": 2, "rate": 5}, {"rewardValue": 3, "rate": 5}])");
    // The rates add up to 10, so a draw of 1000 hits no row. The fallback skips the first row,
    // which has no rate and so could not be drawn.
    Random::Play().Force({1000});
    EXPECT_EQ(Catalogue().GetRandomBattleGift()->rewardValue, 2);
}

TEST_F(DefinitionsTest, OnlyTheGraphicsSettingsOutlastARestart) {
    int changes = 0;
    GameSettings::onSettingsChanged().Add([&] { ++changes; });
    // Setting a value that is already there is silent. Starting from false, just the second and
    // the fourth call change something, hence 2.
    for (const bool show : {false, true, true, false}) GameSettings::SetShowCharacterStatus(show);
    EXPECT_EQ(changes, 2);

    GameSettings::SetAutoAttack(false);
    GameSettings::Graphic().shockwave.SetValue(false);
    QuitAndRestart();
    // The cheat set in the asset is not taken over, and auto attack is back at its default, while
    // the shockwave switch keeps the player's choice.
    Assets::Put("GameSettings", R"({"cheat": {"playerNoDead": true}})");
    EXPECT_TRUE(GameSettings::AutoAttack());
    EXPECT_FALSE(GameSettings::Graphic().shockwave.Value());
    EXPECT_FALSE(GameSettings::Cheat().playerNoDead);
}

}  // namespace

}  // namespace BW
