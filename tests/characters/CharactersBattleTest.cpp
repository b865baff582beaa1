/*
 * Checks boss phase gates, enemy targeting, weapon rebuilding and the restoring of a stored hero
 * record, each in a quiet battle. Enemies are spawned directly or let in through a portal, and are
 * then changed by hand and watched through events or their state. The weapon tests edit the
 * equipment data as text, which has to happen before the battle starts. The hero tests work on the
 * live record and call InitPlayer again, to tell a respawn from a new run.
 */
#include "battle/portals/FXPortal.h"
#include "combat/attacks/AttackBase.h"
#include "combat/damage/AttackInfo.h"
#include "combat/skills/ActiveSkillBase.h"
#include "data/events/BattleEvents.h"
#include "data/ids/ModIds.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/skills/SkillsGroup.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

class CharactersBattleTest : public BattleTest {};

TEST_F(CharactersBattleTest, ABossHeldAtAPhaseGateShowsTheHitPointsItKeeps) {
    StartQuietBattle();
    ProtectHero();
    const Ref<EnemyController> boss = SpawnWorkingEnemy(IDs::EnemyID{4}, {0, 0, 6});
    ASSERT_EQ(boss->CharType(), CharacterType::EnemyBoss);
    // A boss without phases would have no gate to stop at, and the checks below would mean
    // nothing.
    ASSERT_FALSE(boss->settings->hpPhases.empty());
    const auto bar = Heard<BossHPChangedEvent>();

    // The request is for 1% of the hit points, but the gate holds the boss above that. The bar
    // must therefore report the points he really has, not the requested ones.
    boss->SetCurrentHP(boss->MaxHP() * 0.01f);
    ASSERT_FALSE(bar->empty());
    EXPECT_FALSE(boss->IsDead());
    EXPECT_GT(boss->CurrentHP(), boss->MaxHP() * 0.01f) << "the gate let the blow through";
    EXPECT_EQ(bar->back().hp, boss->CurrentHP());
}

TEST_F(CharactersBattleTest, ABossThatComesBackFromItsPoolThroughAPortalHasItsGatesAgain) {
    StartQuietBattle();
    ProtectHero();
    // Brings the boss in by way of the portal and returns once his state machine has started, so
    // that blows land on a boss who is fully set up.
    const auto throughPortal = [&] {
        const Ref<EnemyController> boss = SpawnEnemy(IDs::EnemyID{4}, {0, 0, 6});
        const Ref<FXPortal> portal = FXPortal::SpawnAbove(boss->Owner().Position());
        portal->Open();
        portal->Admit(boss);
        EXPECT_TRUE(RunUntil([&] { return boss->StartedStateMachine(); }));
        return boss;
    };

    const Ref<EnemyController> boss = throughPortal();
    const int gates = boss->settings->hpPhases.Count();
    ASSERT_GT(gates, 0);
    // Each gate stops one blow, so it takes one more than there are gates: with two gates, the
    // third blow kills.
    for (int blow = 0; blow <= gates; ++blow) boss->SetCurrentHP(0);
    ASSERT_TRUE(boss->IsDead());
    // The boss has to become inactive first, since the next spawn can reuse him just when he is
    // back in the pool.
    ASSERT_TRUE(RunUntil([&] { return !boss->Owner().IsActive(); }, 10));

    // Getting the same object again proves that it was reused, without which the gate check would
    // be looking at a new boss.
    ASSERT_EQ(throughPortal(), boss);
    boss->SetCurrentHP(0);
    EXPECT_FALSE(boss->IsDead()) << "its first gate no longer holds";
}

TEST_F(CharactersBattleTest, ASurroundingEnemyThatLosesItsTargetStandsAndLooksAgain) {
    StartQuietBattle();
    ProtectHero();
    const Ref<EnemyController> enemy = SpawnWorkingEnemy(IDs::EnemyID{1}, {0, 0, 8});
    enemy->AddMod(IDs::MOD_GOD, {1});
    // A lesson that forbids attacks keeps it surrounding, and keeps it from looking.
    Fight().inTutorialId = 1;
    Fight().enemyNoAttack = true;
    ASSERT_TRUE(RunUntil([&] { return enemy->CurState() == EnemyState::SURROUND; }, 5));

    enemy->RemoveTarget();
    // Long enough to arrive and to stand still, and so to want a new point.
    RunSeconds(5);
    EXPECT_EQ(enemy->CurState(), EnemyState::SURROUND);
    EXPECT_FALSE(enemy->CurTarget());

    Fight().enemyNoAttack = false;
    Fight().inTutorialId = 0;
    // The lesson's hold is lifted by now, so a new target within 2.1 seconds shows that the search
    // went on after the target was lost.
    EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(enemy->CurTarget()); }, 2.1f)) << "it stopped looking";
}

TEST_F(CharactersBattleTest, AtTheTopLevelTheBarStaysFull) {
    StartQuietBattle();
    // Far beyond any level a run is expected to reach, so there is no next level to measure
    // progress against.
    Hero().record.level = 10000;
    EXPECT_EQ(Hero().LevelProgress(), 1);
}

TEST_F(CharactersBattleTest, AWeaponWithoutATemplateLeavesTheHeroUnarmedAndHisModifiersHarmless) {
    std::string weapons = *Assets::ReadText("Data/Equipments");
    const std::string name = R"("prefabName": "SparkPistol")";
    // If the text is not found, find gives npos and replace throws std::out_of_range, so a renamed
    // entry in the data stops the test here.
    weapons.replace(weapons.find(name), name.size(), R"("prefabName": "NoSuchGun")");
    RelaunchWithData("Data/Equipments", weapons);
    StartQuietBattle();

    // A value-initialized type is what an unarmed hero reports.
    EXPECT_EQ(Hero().WeaponType(), IDs::EquipmentType{});
    Hero().AddMod(IDs::MOD_ATK_INC, {50});
    RunSeconds(1);
    EXPECT_FALSE(Hero().IsDead());
}

TEST_F(CharactersBattleTest, TheWeaponIsRebuiltForAttackModifiersAndChangedOnlyForAnotherWeapon) {
    StartQuietBattle();
    const Shared<TotalStats> first = Hero().WeaponStats();
    const struct {
        int mod;
        bool rebuilds;
    } mods[] = {{IDs::MOD_MOVE_SPEED_INC, false}, {IDs::MOD_SKILL_CHARGE_TIME_INC, true}, {IDs::MOD_ATK_INC, true}};
    for (const auto& [mod, rebuilds] : mods) {
        // Taken anew for each modifier, so a rebuild caused by one is not counted for the next. A
        // rebuild shows as a different statistics object.
        const Shared<TotalStats> before = Hero().WeaponStats();
        Hero().AddMod(mod, {10});
        EXPECT_EQ(Hero().WeaponStats() != before, rebuilds) << mod;
    }
    // Of the three modifiers, one raises the attack, by 10. The first statistics object still
    // holds the value from before.
    EXPECT_EQ(Hero().WeaponStats()->atkInc, first->atkInc + 10);
    Hero().AddMod(IDs::MOD_SLOW_ENEMIES, {95});
    // A slowdown of 95 would leave 1 - 0.95 = 0.05, so the expected 0.1 is a lower limit.
    EXPECT_FLOAT_EQ(Stats().EnemyMoveSpeedMultiplier(), 0.1f);

    int changes = 0;
    Hero().onCurWeaponChanged.Add([&changes] { ++changes; });
    // A copy, because equipping another weapon replaces the data in the record.
    const EquipmentItemData held = *Hero().record.weaponData;
    // The same base, rarity and level is refused and raises no event, so the count below comes
    // from the second call alone.
    EXPECT_FALSE(Hero().EquipWeapon(held.BaseId(), held.Rarity(), held.Level()));
    EXPECT_TRUE(Hero().EquipWeapon(2, 1, 1));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Hero().WeaponType(), IDs::WeaponAssaultRiffle);
    EXPECT_EQ(Hero().WeaponStats()->atkInc, first->atkInc + 10) << "the hero's modifiers go with the new weapon";
}

TEST_F(CharactersBattleTest, AStoredRunComesBackWholeAndARespawnKeepsIt) {
    StartQuietBattle();
    const HeroRecord stored = *FromJsonText<HeroRecord>(R"({
        "level": 4, "curExp": 500, "weaponData": {"b": 2, "id": 77, "r": 2, "l": 3, "q": 1}, "passives": {"9": 2},
        "deathCount": 1, "guardBreak": 1, "talentMods": {"4": [5]}, "skills": {"1": 2}, "limitAds": 3,
        "limitRerollAds": 2})");
    Fight().InitPlayer(HeroPosition(), false, stored);

    // A reference to the live record, so the checks after each later InitPlayer see the new state
    // and not a copy of the old.
    const HeroRecord& run = Hero().record;
    EXPECT_EQ(ToJsonText(run.weaponData), ToJsonText(stored.weaponData));
    EXPECT_EQ(Hero().WeaponType(), IDs::WeaponAssaultRiffle);
    EXPECT_EQ(run.passives, stored.passives);
    EXPECT_EQ(Hero().GetStats().guard, 2);
    EXPECT_EQ(Hero().diffInc, DataCollection::Instance().GetPowerUp(IDs::PA_GUARD)->diff);
    EXPECT_EQ(run.talentMods, stored.talentMods);
    EXPECT_EQ(run.skills, stored.skills);
    ASSERT_EQ(Hero().SkillsCtrls().Count(), 1);
    EXPECT_EQ(Hero().SkillsCtrls()[0]->IdString(), "AS_CallAirBeam");
    // The tuples compare the fields in pairs, so both lists must keep the same order.
    EXPECT_EQ(std::tie(run.level, run.curExp, run.deathCount, run.guardBreak, run.limitAds, run.limitRerollAds),
              std::tie(stored.level, stored.curExp, stored.deathCount, stored.guardBreak, stored.limitAds,
                       stored.limitRerollAds));

    // A respawn fills up the hero and the magazine, and keeps the run.
    Hero().SetCurHP(1);
    // A shot is fired so that the magazine has something to refill, just as the hit points were
    // lowered to 1.
    Hero().TriggerAttack({});
    Fight().InitPlayer(HeroPosition(), true);
    EXPECT_EQ(Hero().CurrentHP(), Hero().MaxHP());
    EXPECT_EQ(Hero().WeaponCtrl()->Magazine(), Hero().WeaponCtrl()->MaxMagazine());
    EXPECT_EQ(ToJsonText(run), ToJsonText(stored));
    // Dodging is ruled out, so the blow can fail just because the hero is still protected after
    // the respawn.
    EXPECT_FALSE(Hero().GetHit({.atk = 1, .ignoreDodge = true}, {})) << "invincible for a while";

    // A record of a run that never got a level leaves the adverts to the battle. The weapon, kept from the run
    // before, loses that run's modifiers, even when the new run brings none that touch attacks.
    const auto weaponsOwn = [] { return Hero().WeaponStats()->atkInc - Hero().GetStats().atkInc; };
    // The weapon's attack bonus less the hero's own. It is kept as the baseline, since a modifier
    // left over from the old run would raise it.
    const float atkInc = weaponsOwn();
    Hero().AddMod(IDs::MOD_ATK_INC, {50});
    HeroRecord fresh = stored;
    // Level 0 marks a run that never got a level, so the stored advert limits of 3 and 2 give way
    // to the battle's own.
    fresh.level = 0;
    // An empty set of talent modifiers takes the place of the stored one, so nothing in the new
    // run touches attacks and would cause a rebuild by itself.
    fresh.talentMods.emplace();
    Fight().InitPlayer(HeroPosition(), false, fresh);
    EXPECT_EQ(run.limitAds, Fight().AdLimitGetExtra());
    EXPECT_EQ(run.limitRerollAds, Fight().AdLimitReRoll());
    EXPECT_EQ(weaponsOwn(), atkInc);
}

TEST_F(CharactersBattleTest, AWeaponsOwnSkillStaysBesideTheEquippedOnesButOutOfTheRecord) {
    std::string weapons = *Assets::ReadText("Data/Equipments");
    const std::string name = R"("prefabName": "SparkPistol",)";
    // Inserted right behind the weapon's name, so the new field falls inside the same JSON object.
    weapons.insert(weapons.find(name) + name.size(), R"( "skillController": "AS_BasicBuff",)");
    RelaunchWithData("Data/Equipments", weapons);
    SkillsGroup& skills = Game().SkillsGroup();
    // Skill 2 is unlocked but taken off again, which leaves skill 1 as the equipped one.
    skills.UnlockActiveSkill(2);
    skills.UnEquipActiveSkill(2);
    skills.UnlockActiveSkill(1);
    StartQuietBattle();

    const auto ids = [] {
        List<std::string> names;
        for (const Ref<ActiveSkillBase>& skill : Hero().SkillsCtrls()) names.push_back(skill->IdString());
        return names;
    };
    EXPECT_EQ(ids(), (List<std::string>{"AS_BasicBuff", "AS_CallAirBeam"}));
    // The weapon's skill is among the controllers but not in the record, which holds skill 1 at
    // level 1 and nothing else.
    EXPECT_EQ(*Hero().record.skills, (OrderedMap<int, int>{{1, 1}}));
    // Building the skills again must neither lose the weapon's skill nor add it twice, and must
    // keep the order.
    Hero().ReInitSkills();
    EXPECT_EQ(ids(), (List<std::string>{"AS_BasicBuff", "AS_CallAirBeam"}));
}

}  // namespace
}  // namespace BW
