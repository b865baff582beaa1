/*
 * Checks the sheet that adds up a fighter's modifiers: plain ones, ones linked to a source, and
 * timed ones that Update switches on and off. An owner supplies the weapon and lives on which some
 * bonuses depend, while m_Stats has no owner and so shows the totals without them. Expected values
 * are exact, so a change in rounding or in the order of steps shows up here.
 */
#include "data/stats/TotalStats.h"
#include "framework/debug/DevSetting.h"
#include "support/EngineTest.h"

namespace BW {

namespace {

using namespace IDs;
using testing::Contains;
using testing::HasSubstr;

struct Owner final : IStatsOwner {
    TotalStats& GetStats() override { return stats; }
    EquipmentType WeaponType() const override { return weapon; }
    bool IsFullLife() const override { return lives == 3; }
    bool IsLastLife() const override { return lives == 1; }

    // This member is built before weapon and lives get their values, so the TotalStats constructor
    // must not ask the owner for them.
    TotalStats stats{this};
    EquipmentType weapon = WeaponShotgun;
    int lives = 3;
};

class StatsTest : public EngineTest {
protected:
    /// Whether the sheet is invincible after each of some steps, as "+" and "-".
    std::string Invincibility(int steps, float seconds) {
        std::string states;
        for (int i = 0; i < steps; ++i) {
            m_Stats.Update(seconds);
            states += m_Stats.invincible > 0 ? '+' : '-';
        }
        return states;
    }

    TotalStats m_Stats;
};

TEST_F(StatsTest, TotalsFollowTheOwnersWeaponAndLives) {
    Owner hero;
    const ModMap mods = {{MOD_ATK, {200}},
                         {MOD_ATK_INC, {10}},
                         {MOD_ATK_INC_SHOTGUN, {20}},
                         {MOD_ATK_INC_FULL_LIFE, {20}},
                         {MOD_ATK_TOTAL_INC, {50}},
                         {MOD_MOVE_SPEED, {10}},
                         {MOD_MOVE_SPEED_INC, {-95}},
                         {MOD_MOVE_SPEED_INC_SHOTGUN, {45}},
                         {MOD_SKILL_CHARGE_TIME_INC, {-10}},
                         {MOD_SKILL_CHARGE_TIME_INC_1_LIFE, {-30}}};
    hero.stats.AddMods(mods);
    m_Stats.AddMods(mods);
    // The increases add up first and the total increase multiplies the result: 200 * (1 + 0.10 +
    // 0.20 + 0.20) * 1.5 = 450. Speed is 10 * (1 - 0.95 + 0.45) = 5.
    EXPECT_EQ(hero.stats.AtkTotal(), 450);
    EXPECT_EQ(hero.stats.MoveSpeedTotal(), 5);
    EXPECT_EQ(hero.stats.SkillChargeTimeInc(), -10);

    hero.weapon = WeaponLauncher;
    hero.lives = 1;
    for (const TotalStats* stats : {&hero.stats, &m_Stats}) {
        // Without the shotgun and full-life bonuses, attack is 200 * 1.1 * 1.5 = 330. Speed would
        // come to 10 * 0.05 = 0.5, yet the total has to read 1.
        EXPECT_EQ(stats->AtkTotal(), 330);
        EXPECT_EQ(stats->MoveSpeedTotal(), 1);
    }
    EXPECT_EQ(hero.stats.SkillChargeTimeInc(), -40);
}

TEST_F(StatsTest, WholeNumberStatsRoundOrCutAndCancelExactly) {
    const List<Data::Mod> mods = {{MOD_MAXIMUM_AMMO, 2.6f},
                                  {MOD_PIERCING, 2.5f},
                                  {MOD_PROJECTILE_SPREAD, 2.9f},
                                  {MOD_SELF_DESTRUCTION, {10.9f, 3.5f}}};
    m_Stats.AddMods(mods);
    // Ammo rounds 2.6 up to 3, while spread cuts 2.9 down to 2.
    EXPECT_EQ(List<int>({m_Stats.maximumAmmo, m_Stats.piercing, m_Stats.projectileSpread}), List<int>({3, 2, 2}));
    EXPECT_EQ(m_Stats.selfDestruction, List<float>({10, 3}));

    m_Stats.RemoveMods(mods);
    // Removal has to convert the values just as adding did, or a remainder would be left. The
    // entry in mods stays, holding two zeros.
    EXPECT_EQ(List<int>({m_Stats.maximumAmmo, m_Stats.piercing, m_Stats.projectileSpread}), List<int>(3));
    EXPECT_EQ(m_Stats.mods.At(MOD_SELF_DESTRUCTION), List<float>(2));
}

TEST_F(StatsTest, BadModifiersAreReported) {
    DevSetting::SetEnableLog(true);
    EXPECT_FALSE(m_Stats.AddMod(93, {1}));
    EXPECT_THAT(m_LogLines, Contains(HasSubstr("Player does not have mod:93")));

    m_Stats.RemoveMod(MOD_INVINCIBLE, {1});
    EXPECT_EQ(m_Stats.invincible, 0);
    EXPECT_THAT(m_LogLines, Contains(HasSubstr("Invincible should not be negative!")));

    m_Stats.AddMod(MOD_ATK, {});
    m_Stats.AddMod(MOD_ATK, {5});
    EXPECT_EQ(m_Stats.atk, 5);
    // The total holds one value by now, so a list of two does not fit it.
    EXPECT_THROW(m_Stats.AddMod(MOD_ATK, {1, 2}), std::exception);
}

TEST_F(StatsTest, ATimedModifierEndsEvenWhenItsTimeLandsOnZero) {
    struct Case {
        float duration, cooldown;
        const char* states;
        int entriesLeft;
    };
    // With steps of 1, a duration of 2 reaches zero on the second step, which still counts as on;
    // the third step ends it. A duration of 1.5 is overrun on the second step and ends there.
    // Entries with a cooldown stay to run again, a duration of 0 stays on, and -1 does not switch
    // on but keeps its entry.
    for (const Case& each : {Case{2, 0, "++------", 0},
                             {1.5f, 0, "+-------", 0},
                             {2, 2, "++--+++-", 1},
                             {0, 0, "++++++++", 1},
                             {-1, 0, "--------", 1}}) {
        m_Stats = TotalStats();
        m_Stats.AddCircleMod(7, MOD_INVINCIBLE, 1, each.duration, each.cooldown);
        EXPECT_EQ(Invincibility(8, 1), each.states) << each.duration << " " << each.cooldown;
        EXPECT_EQ(m_Stats.circleMods.Count(), each.entriesLeft);
    }
}

TEST_F(StatsTest, ASourceReplacesItsOwnModifier) {
    m_Stats.AddLinkedMod(7, MOD_ATK, 5);
    m_Stats.AddLinkedMod(8, MOD_ATK, 100);
    m_Stats.AddLinkedMod(7, MOD_ATK, 8);
    EXPECT_EQ(m_Stats.atk, 108);
    EXPECT_TRUE(m_Stats.RemoveLinkedMod(7, MOD_ATK));
    EXPECT_FALSE(m_Stats.RemoveLinkedMod(7, MOD_ATK));

    m_Stats.AddCircleMod(7, MOD_ATK, 1, 5, 0);
    m_Stats.AddCircleMod(7, MOD_ATK, 2, 5, 0);
    // A timed modifier takes effect at the next Update, not when it is added; by then the 2 has
    // replaced the 1.
    EXPECT_EQ(m_Stats.atk, 100);
    m_Stats.Update(0.1f);
    EXPECT_EQ(m_Stats.atk, 102);
}

TEST_F(StatsTest, TimedInvincibilityIsOneCycleOfTheSummedTimes) {
    m_Stats.AddMod(MOD_TIMER_INVINCIBLE, {1, 2});
    m_Stats.AddMod(MOD_TIMER_INVINCIBLE, {1.5f, 0});
    // The sums are 2.5 seconds on and 2 off, so steps 1 and 2 are on, 3 and 4 are off, and the
    // next cycle begins at 4.5, before step 5.
    EXPECT_EQ(Invincibility(6, 1), "++--++");
    m_Stats.RemoveMod(MOD_TIMER_INVINCIBLE, {1.5f, 0});
    EXPECT_EQ(Invincibility(6, 1), "------");
}

TEST_F(StatsTest, AListenerMayChangeTheModifiersThatAreEnding) {
    for (const int source : {1, 2, 3}) m_Stats.AddCircleMod(source, MOD_ATK, 10, 1, 0);
    bool first = true;
    m_Stats.onModChanged.Add([&](const Data::Mod&) {
        // The flag is cleared before the calls below, so a change they report themselves returns
        // here instead of starting over.
        if (!std::exchange(first, false)) return;
        m_Stats.RemoveCicleMod(1, MOD_ATK);
        m_Stats.AddCircleMod(3, MOD_ATK, 7, 5, 0);
    });
    m_Stats.Update(2);
    // Both 10s left over from sources 2 and 3 must be gone, while the new 7 already counts within
    // the same Update.
    EXPECT_EQ(m_Stats.atk, 7);
    EXPECT_EQ(m_Stats.circleMods.Count(), 1);
}

}  // namespace

}  // namespace BW
