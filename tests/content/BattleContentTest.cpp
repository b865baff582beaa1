/*
 * Holds the game's data files to the rules that the battle code depends on, and gathers the
 * breaches as texts instead of stopping at the first. A single static call builds a checker, runs
 * its groups of checks in a fixed order and hands back the list of problems. The groups share one
 * set of enemy ids already met, which the map checks fill and then query, and which the boss rush
 * empties to start afresh, so their order matters. One test expects that list to be empty. Another
 * breaks a dozen pieces of loaded data on purpose and looks for a problem that names each place.
 */
#include <numeric>
#include <set>

#include "content/ContentRules.h"
#include "data/campaign/MapDefinition.h"
#include "data/enemies/EnemyDefinition.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/ids/Constants.h"
#include "data/modes/BlockMap.h"
#include "data/modes/BossRushAreaDefinition.h"
#include "data/modes/BossRushModeGroup.h"
#include "data/modes/EndlessDefinitions.h"
#include "data/powerups/InBattleUpgradeEvoledDefinition.h"
#include "data/powerups/MinorPowerUpDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/settings/AssetsCollection.h"
#include "data/settings/GameSettings.h"
#include "data/skills/ActiveSkillDefinition.h"
#include "data/stats/ModDefinition.h"
#include "data/talents/TalentSelectionDefinition.h"
#include "support/GameDataTest.h"

namespace BW {

namespace {

using namespace IDs;

/// How many numbers a modifier of that stat carries.
int ValueCount(int mod) {
    // Keyed by the number of values, so a lookup scans the lists and a stat found in none of them
    // carries one value. A stat that gains or loses a value must move here too, or CheckAttributes
    // rejects its rows.
    static const OrderedMap<int, List<int>> kCompound = {
        {4, {MOD_LAND_MINE, MOD_SKY_BEAM, MOD_SWING_BLADE}},
        {3,
         {MOD_CORPSE_BLAST, MOD_STANDSTILL, MOD_CORPSE_SHARD, MOD_PARALYZE_CHANCE, MOD_RELOAD_X_AGILE, MOD_MISSILE,
          MOD_MOLOTOV, MOD_BOOMERANG}},
        {2,
         {MOD_TIMER_INVINCIBLE, MOD_SELF_DESTRUCTION, MOD_RELOAD_X_ATTACK, MOD_FULL_CHARGE_X_AGILE,
          MOD_FULL_CHARGE_X_ATTACK, MOD_CORE_EXPLOSION, MOD_SHARDED_PROJECTILE, MOD_EXPLOSIVE_PROJECTILE, MOD_AURA_FIRE,
          MOD_DRONE, MOD_BOUCING_BALL}}};
    for (const auto& [count, mods] : kCompound) {
        if (mods.Contains(mod)) return count;
    }
    return 1;
}

// Stats that are counted in whole units; CheckAttributes refuses a fraction such as 1.5 for them,
// while 2 or -1 passes.
const List<int> kWholeStats = {
    MOD_MAXIMUM_AMMO,        MOD_MAXIMUM_AMMO_INC, MOD_PIERCING,          MOD_GUARD,
    MOD_BONUS_LIFE,          MOD_SELF_DESTRUCTION, MOD_PROJECTILE_SPREAD, MOD_PROJECTILE_RICOCHET,
    MOD_PROJECTILE_PARALLEL, MOD_ADDITIONAL_SHOOT};

/// Those that the first maps offer by script, whatever the draft says.
const List<int> kScriptedPowerUps = {1, 2, 3, 20, 23, 27, 28, 47, 52, 53, 58, 60, 61, 62, 63, 66};

/// The rules that the code relies on in the files of stats, weapons, power-ups, enemies, maps and special modes.
class BattleRules : ContentRules {
public:
    // CheckMaps must come before CheckEndless: both add to m_Met, and an enemy found in the
    // endless mode alone would otherwise pass for one that a map has. CheckBossRush clears the
    // set, so it has to follow CheckMaps as well.
    static List<std::string> Check() {
        BattleRules rules;
        rules.CheckStats();
        rules.CheckWeapons();
        rules.CheckPowerUps();
        rules.CheckSkillsAndTalents();
        rules.CheckEnemies();
        rules.CheckMaps();
        rules.CheckEndless();
        rules.CheckBossRush();
        rules.CheckLayouts();
        rules.CheckIconsAndStyles();
        return rules.m_Problems;
    }

private:
    // topLevel is the highest level or stack that the owner of the rows can reach, and 1 for what
    // doesn't grow.
    template <class Row>
    void CheckAttributes(const List<Row>& rows, int topLevel) {
        Require(!rows.empty(), "it needs an attribute");
        for (const Row& row : rows) {
            Require(m_Data.GetMod(row.id) != nullptr, "unknown modifier");
            // The two sides differ only when exactly one form is used: value 5 with no values
            // passes, as does value 0 with a list, while both together or neither fails. A lone
            // value of 0 therefore counts as missing.
            Require((row.value == 0) != row.values.empty(), "an attribute needs either a value or values");
            // Counted at level 1. MOD_MISSILE, for one, needs three numbers there, and MOD_ATK a
            // single one.
            Require(row.GetValues(1).Count() == ValueCount(row.id), "a modifier has the wrong number of values");
            // Growth is optional, but once given it is paired with values by position, so a single
            // value can't have increases.
            Require(row.increases.empty() || row.increases.size() == row.values.size(), "increases must match values");
            Require(topLevel == 1 || row.unlock == 0, "an attribute that grows must have no unlock");
            // Looks at the values as they stand at the top level, where the increases have had
            // their effect, so a fractional increase can show up here even if the first level is
            // whole.
            for (const float value : row.GetValues(topLevel)) {
                Require(!kWholeStats.Contains(row.id) || value == std::floor(value), "that stat takes whole numbers");
            }
        }
    }

    /// Each of the descriptions throws when its format asks for a value that is not there.
    void CheckAbility(const AbilityDefinition& ability) {
        // The stack is also the top level for the attributes, and the last step of the description
        // below.
        Require(ability.stack > 0, "it needs a stack");
        CheckAttributes(ability.Attributes, ability.stack);
        ability.GetDescription(1);
        // The text for the final upgrade, such as from 2 to 3 for a stack of 3. With a stack of 1
        // it is the step from 0 to 1.
        ability.GetDescription(ability.stack - 1, ability.stack);
        ability.GetAdditionalDescription(0, 1);
    }

    void CheckStats() {
        int expected = 0;
        ForEach("Mods", m_Data.mods, [&](const auto& stat) {
            // The counter moves on for every row, so the third row must have id 3. Rows out of
            // order fail even when no id is missing.
            Require(stat->mod == ++expected, "ids must run from 1");
            Require(std::abs(stat->positiveColor) == 1, "positiveColor must be 1 or -1");
            // Formats the text with as many ones as the stat carries values. A stat with one value
            // can use {0}, but {1} asks for a second that isn't there.
            Require(!stat->GetDescription(List<float>(ValueCount(stat->mod), 1)).empty(), "it needs a description");
        });
        // Ids that run from 1 could still stop short; comparing the counts catches rows missing at
        // the end.
        Require(m_Data.mods.Count() == Enumerators<IDs::Mod>().Count(), "every modifier needs a row");

        ForEach("Characters", m_Data.characters, [&](const auto& hero) {
            Require(hero->GetAttValue(MOD_CRIT_MULTIPLIER) >= 1, "critical hits of skills would deal less than others");
        });
    }

    void CheckWeapons() {
        ForEach("Equipments", m_Data.equipments, [&](const auto& item) {
            CheckAttributes(item->Attributes, 1);
            // A mapUnlock of 0 names no map. Other values are ids from 1, hence the step down to
            // an index from 0.
            Require(item->mapUnlock == 0 || m_Data.maps.HasIndex(item->mapUnlock - 1), "unknown map");
            if (item->IsWeapon()) CheckWeapon(*item);
        });
        // The tutorial's demands on the default weapon, apart from the rules for weapons in
        // general.
        const auto first = m_Data.GetEquipment(Constants::DEFAULT_WEAPON);
        Require(first->IsWeapon() && first->visible && first->skillController.empty() &&
                    first->GetAttValue(MOD_ATTACK_RANGE) >= 7,
                "the tutorial needs a visible first weapon with no skill, and a range of 7");

        ForEach("WeaponPerks", m_Data.weaponPerks, [&](const auto& perk) {
            CheckAttributes(perk->Attributes, 1);
            Require(perk->Attributes.Count() <= 4, "there is room for four lines");
            Require(perk->randomRate > 0 && DataCollection::PERK_GROUP_NAME.Contains(perk->group),
                    "it needs a rate and a group");
        });
    }

    void CheckWeapon(const EquipmentDefinition& weapon) {
        // The rule is about position, not just presence: a weapon that lists MOD_ATK second fails.
        Require(weapon.Attributes.front().id == MOD_ATK, "the first attribute must be MOD_ATK");
        // A range test on the enum, so a new type of weapon must be placed between WeaponHandgun
        // and WeaponHeavygun to be accepted.
        Require(weapon.type >= WeaponHandgun && weapon.type <= WeaponHeavygun, "that is no type of weapon");
        for (const auto stat :
             {MOD_FIRE_RATE, MOD_ATTACK_RANGE, MOD_MAGAZINE, MOD_RELOAD_TIME, MOD_PROJECTILE_SPEED, MOD_ACCURACY}) {
            // A stat of zero is treated like an absent one, since neither would give a working
            // gun.
            Require(weapon.GetAttValue(stat) > 0, "it lacks " + EnumName(stat));
        }
        Require(!weapon.GetAtt(MOD_MAXIMUM_AMMO), "nothing would refill its reserve");
        // An empty skillController means a weapon without a skill. A filled one must match the
        // controller of some active skill exactly.
        const auto isItsSkill = [&](const auto& skill) { return skill->controller == weapon.skillController; };
        Require(weapon.skillController.empty() || std::ranges::any_of(m_Data.activeSkills, isItsSkill),
                "unknown skill");

        // Asks for the perks of one group at a time for this type of weapon, and takes the number
        // of rates filled in as the number of perks to choose from. One group with a single perk
        // fails, however many the others have.
        for (const auto& [group, name] : DataCollection::PERK_GROUP_NAME) {
            List<int> rates;
            m_Data.GetPerks(weapon.type, {static_cast<PerksGroup>(group)}, false, {}, rates);
            Require(rates.Count() >= 2, "it needs two perks of the group " + name);
        }
    }

    void CheckPowerUps() {
        int starters = 0;
        ForEach("PassiveAbility", m_Data.powerUps, [&](const auto& powerUp) {
            CheckAbility(*powerUp);
            // Only visible power-ups have to meet this. Hidden ones, such as evolutions, may have
            // no rate or a rarity outside the range from common to epic.
            const bool drafted =
                powerUp->rateBase > 0 && powerUp->rarity >= RARITY_COMMON && powerUp->rarity <= RARITY_EPIC;
            Require(!powerUp->visible || (drafted && powerUp->condition != PAC_EVOL), "the draft cannot offer it");
            Require(powerUp->controller.empty() || powerUp->triggerType > 0, "a controller needs a trigger");
            // What a script offers must be visible, must not be a starter, and must fit the type
            // of weapon 1. The rule binds only the ids in kScriptedPowerUps, so other power-ups
            // may be limited to other weapons.
            const bool suitsNewPlayer =
                powerUp->visible && !powerUp->starter && powerUp->HasValidWeapon(m_Data.GetEquipment(1)->type, 1);
            Require(suitsNewPlayer || !kScriptedPowerUps.Contains(powerUp->id), "it must suit the first weapon");
            // Adds 1 for a visible starter and 0 otherwise; hidden starters don't help to reach
            // the three required.
            starters += powerUp->starter && powerUp->visible;
        });
        Require(m_Data.powerUps.Count() == Enumerators<PA>().Count(), "every power-up needs a row");
        Require(m_Data.powerUps.front()->rarity == RARITY_COMMON,
                "the first, which drafts fall back on, must be common");
        Require(starters >= 3, "it needs three starters");

        ForEach("PassiveAbilityMinor", m_Data.passiveAbilitiesMinor, [&](const auto& minor) {
            CheckAbility(*minor);
            // Looks the row up by its pair and expects to get the same object back. If two rows
            // name one power-up, the lookup can return only one of them, and the other is
            // reported.
            Require(m_Data.GetPowerUpMinorByPairId(minor->pairId) == minor, "a power-up can have only one");
            // The minor's first attribute has to be a stat that the paired power-up itself has, or
            // there would be nothing to boost.
            Require(m_Data.GetPowerUp(minor->pairId)->GetAtt(minor->Attributes.front().id),
                    "it must boost its power-up");
        });
        ForEach("InBattleUpgradeEvols", m_Data.inBattleUpgradesEvolved, [&](const auto& rule) {
            // A rule that asks for stack 5 of a power-up that ends at 3 could never be met.
            Require(rule->mainUpgradeStack <= m_Data.GetPowerUp(rule->mainUpgradeId)->stack,
                    "that stack is out of reach");
            Require(!m_Data.GetPowerUp(rule->upgradeEvoled)->controller.empty(), "the evolution does nothing");
            const auto isOffered = [&](int id) { return m_Data.GetPowerUp(id)->visible; };
            // The test for emptiness is needed because all_of holds for an empty list, which would
            // let an evolution with no partners through.
            Require(!rule->subUpgradeIds.empty() && std::ranges::all_of(rule->subUpgradeIds, isOffered),
                    "it needs partners that are offered");
        });
    }

    void CheckSkillsAndTalents() {
        std::set<std::string> controllers;
        ForEach("PlayerActiveSkills", m_Data.activeSkills, [&](const auto& skill) {
            // With maxLevel as the top level and at least two levels demanded below, a skill's
            // attributes can't use unlock.
            CheckAttributes(skill->Attributes, skill->maxLevel);
            // The dictionary keeps one entry for each stat, so two rows for the same stat make it
            // smaller than the list: three attributes on two stats give 2 against 3.
            Require(skill->GetModsDict(1).Count() == skill->Attributes.Count(), "a stat is listed twice");
            // insert reports false for a controller already seen, which catches two skills that
            // share one.
            Require(controllers.insert(skill->controller).second, "it needs a controller of its own");
            Require(skill->chargeTime > 0 && skill->stack > 0 && skill->maxLevel >= 2,
                    "it needs a charge time, a stack and two levels");
            Require(DataCollection::AS_TYPE_NAME.Contains(skill->type), "it needs a type");
            Require(skill->modGroupsIncluded.Count() == 1, "the charge-time bonus must count once");
            // Binds the first skill alone: it must unlock by level 2 and map 2.
            Require(skill->id > 1 || (skill->levelUnlock <= 2 && skill->mapUnlock <= 2),
                    "the tutorial must be able to unlock it");
            // Equal numbers mean that one magazine is all the ammunition the turret has. The
            // fallback of -1 keeps a missing magazine from matching a real ammo count.
            if (skill->controller.starts_with("AS_SummonTurret")) {
                Require(skill->GetAttValue(MOD_MAXIMUM_AMMO) == skill->GetAttValue(MOD_MAGAZINE, -1),
                        "a turret must run out with its magazine");
            }
            skill->GetDescription(1, 2);
        });

        int level = 0;
        // The counter advances even past a wrong row, so one bad level is reported once: a fourth
        // row with level 9 fails, and the fifth is still compared with 5.
        ForEach("PassiveTree", m_Data.passiveTreeAbilities, [&](const auto& row) {
            Require(row->level == ++level, "levels must run from 1");
            CheckAttributes(row->Attributes, 2);
            for (int i = 0; i < row->Attributes.Count(); ++i) {
                Require(row->MaxPoints(i) >= 1, "a cell must take a point");
                // A cell that takes more than one point must give different values at levels 1 and
                // 2, or the player would spend a point for nothing. Cells of one point are exempt.
                Require(row->MaxPoints(i) == 1 || row->Attributes[i].GetValues(2) != row->Attributes[i].GetValues(1),
                        "a second point adds nothing");
                row->GetDescription(i, 0, 1);
            }
        });
    }

    void CheckEnemies() {
        ForEach("EnemiesV2", m_Data.enemiesV2, [&](const auto& enemy) {
            Require(enemy->hp > 0 && enemy->spawnPt > 0 && !enemy->prefabName.empty(),
                    "it needs hp, spawnPt and a template");
            // Holds both ways: an id within the tower range must have the type E_SENTRY, and an
            // enemy of that type must have an id in the range.
            const bool isSentry = enemy->id >= TOWER_SENTRY_BASIC && enemy->id <= TOWER_SENTRY_LASER;
            Require(enemy->type > 0 && isSentry == (enemy->type == E_SENTRY), "wrong type");
            // Declared anew for each enemy, so different enemies may share a controller, but one
            // enemy may not use it twice.
            std::set<std::string> controllers;
            for (const EnemyAttackDefinition& attack : enemy->attacks) {
                Require(controllers.insert(attack.controller).second, "two attacks share a controller");
                CheckAttack(attack);
            }
            // Walks the enemy's health percent by percent, to find any stretch in which it would
            // have nothing to attack with.
            for (int health = 1; health <= 100; ++health) {
                const auto isUsable = [&](const EnemyAttackDefinition& attack) {
                    // A maxHpCondition of 0 means no limit. Otherwise the lower bound is excluded
                    // and the upper included, so bands of 0 to 50 and 50 to 100 meet at 50 with
                    // neither a gap nor an overlap.
                    return attack.maxHpCondition == 0 ||
                           (health > attack.minHpCondition && health <= attack.maxHpCondition);
                };
                // Leaves at the first uncovered percent, so a gap from 51 to 100 yields one
                // problem instead of fifty.
                if (std::ranges::none_of(enemy->attacks, isUsable))
                    return Require(false, fmt::format("it has no attack at {}% health", health));
            }
        });
        Require(m_Data.enemiesV2.Count() >= R_HERMIT_2, "every named enemy needs a row");
        // Reads the attack file itself, because the loop above sees attacks only through the
        // enemies that own them, and an attack with an unknown enemyId has no owner.
        ForEach("EnemyAttacks", *Assets::Require<List<EnemyAttackDefinition>>("Data/EnemyAttacks"),
                [&](const auto& attack) { Require(m_Data.enemiesV2.HasIndex(attack.enemyId - 1), "unknown enemy"); });
    }

    void CheckAttack(const EnemyAttackDefinition& attack) {
        // Puts the controller before the rule, since the place names only the enemy's row, and an
        // enemy can have several attacks.
        const auto require = [&](bool holds, std::string_view rule) {
            Require(holds, fmt::format("{} {}", attack.controller, rule));
        };
        require(attack.atk > 0 && attack.atkRange > 0 && attack.atksPerSecond > 0, "needs damage, a range and a rate");
        require(attack.magazine >= 1 && attack.reloadTime > 0, "needs a magazine and a reload, or it never ends");
        // Binds only attacks that fire projectiles; the others may leave the speed at 0.
        require(!attack.fireProjectile || attack.projectileSpeed > 0, "needs a projectile speed");
        require(!attack.controller.starts_with("MeleeSpin") || attack.magazine == 1, "needs a magazine of 1");
        require(!attack.controller.starts_with("Instant") || attack.aoeRadius > 1, "needs a blast radius above 1");
    }

    /// The spawn points of an enemy, which must be of that type. It counts as met from then on.
    int Meet(int enemyId, EnemyType type) {
        // A wrong type is reported, but the id still counts as met, so one mistake doesn't also
        // raise the complaint that the enemy is in no map.
        Require(m_Data.GetEnemy(enemyId)->type == type, fmt::format("enemy {} must be an {}", enemyId, EnumName(type)));
        m_Met.insert(enemyId);
        return m_Data.GetEnemy(enemyId)->spawnPt;
    }

    // fewestEnemies is the caller's low estimate of how many enemies the area spawns.
    void CheckExtras(const AreaExtras& area, int fewestEnemies) {
        Require(area.impostersId.size() == area.impostersNumber.size(), "each imposter needs a number");
        for (const int id : area.impostersId) Meet(id, E_SENTRY);
        const int pickups = area.chestDrop + area.secretDrop;
        // Two pickups need at least 6 enemies, three need 8. An area without pickups has no
        // minimum.
        Require(pickups == 0 || fewestEnemies >= 2 * (pickups + 1), "too few enemies for its pickups");
    }

    void CheckAreas(std::string_view file, const Rows<AreaDefinition>& areas) {
        // Counts the areas of each map apart, starting from 0, so rows of different maps may be
        // mixed as long as those of one map run 1, 2, 3.
        OrderedMap<int, int> areasSoFar;
        ForEach(file, areas, [&](const auto& area) {
            Require(m_Data.maps.HasIndex(area->mapId - 1), "unknown map");
            Require(area->areaId == ++areasSoFar[area->mapId] && area->areaId < 100, "area ids must run from 1");
            Require(area->totalWaves >= 1 && area->spawnPtBase > 0 && !area->enemiesId.empty(),
                    "it needs a wave, a budget and enemies");
            Require(area->enemiesRatio && area->enemiesRatio->size() == area->enemiesId.size(),
                    "each enemy needs a ratio");
            // Starts at 1 so that the division below has a divisor even when the numbers of all
            // enemies are fixed.
            int dearest = 1;
            bool hasBoss = false;
            for (int i = 0; i < area->enemiesId.Count(); ++i) {
                const int id = area->enemiesId[i];
                // The list of fixed numbers may be shorter than that of the enemies; those past
                // its end, or with a 0, are drawn from the budget.
                const bool isFixed = area->enemiesFixedNumber.HasIndex(i) && area->enemiesFixedNumber[i] > 0;
                // A boss is accepted only with a fixed number. Without one, Meet expects E_NORMAL
                // and reports it.
                const bool isBoss = isFixed && m_Data.GetEnemy(id)->type == E_BOSS;
                const int cost = Meet(id, isBoss ? E_BOSS : E_NORMAL);
                // Enemies with a fixed number are left out, as the budget doesn't have to afford
                // them.
                if (!isFixed) dearest = std::max(dearest, cost);
                hasBoss |= isBoss;
            }
            // The budget must cover the dearest enemy that can be drawn: with costs of 1, 3 and 8,
            // a base of 7 fails.
            Require(area->spawnPtBase >= dearest, "a wave could come out empty");
            Require(area->bossArea == hasBoss, "bossArea must say whether it has a boss");
            // Supposes that the whole budget goes on the dearest enemy, which gives the fewest: 60
            // points at a cost of 8 make 7 enemies, enough for two pickups but not three.
            CheckExtras(*area, static_cast<int>(area->CalcTotalSpawnPt()) / dearest);
            if (!area->rewardTypes.empty()) CheckRewards(area);
        });
    }

    void CheckMaps() {
        // The areas go first because they fill m_Met, which the last line of this method reads.
        CheckAreas("Areas", m_Data.areas);
        CheckAreas("AreasHard", m_Data.areasHard);
        ForEach("Maps", m_Data.maps, [&](const auto& map) {
            Require(map->visible && map->enemySpeed1stWin > 0, "it must be visible, and let its enemies move");
            Require(std::min({map->enemyLevel, map->enemyLevelHard, map->bossLevel, map->bossLevelHard}) >= 1,
                    "it needs four levels");
            Require(map->TotalAreas() >= 3 && map->GetAreasHard().Count() >= 3,
                    "it needs three areas of each difficulty");
            Require(std::ranges::any_of(map->GetAreas(), &AreaDefinition::levelUp), "the hero could not level up");
            CheckRewards(map->topRewardTypes, map->topRewardIds, map->topRewardValues);
        });
        Require(m_Data.maps.Count() >= BossRushModeGroup::kRequiredMapId, "the boss rush needs its map");
        const auto isRewarded = [](const auto& area) { return !area->rewardTypes.empty(); };
        Require(m_Data.GetMap(1)->unlocked && std::ranges::any_of(m_Data.GetAreas(1), isRewarded),
                "the tutorial needs an open first map with a reward");
        // Normal and hard areas both count, and sentries count through the imposters, so an enemy
        // may appear in either difficulty.
        for (const auto& enemy : m_Data.enemiesV2) Require(m_Met.contains(enemy->id), "no map has " + enemy->name);
    }

    void CheckLayoutFor(int areaId, int bosses, const List<int>& sentries) {
        // Areas take the layouts in turn and begin again after the last: with 6 layouts, area 8
        // gets the one at index 1.
        const auto& layout = m_Layouts[(areaId - 1) % m_Layouts.Count()];
        Require(layout->CountBlock(Block::Type::Boss) >= bosses, "its layout has too few places for bosses");
        // The numbers of all kinds of imposters are added up, since they share the layout's sentry
        // places; an empty list asks for none.
        Require(layout->CountBlock(Block::Type::Sentry) >= std::accumulate(sentries.begin(), sentries.end(), 0),
                "its layout has too few places for sentries");
    }

    void CheckEndless() {
        std::set<int> ids;
        ForEach("EndlessModeEnemies", m_Data.endlessModeEnemies, [&](const auto& enemy) {
            Meet(enemy->enemyId, E_NORMAL);
            Require(ids.insert(enemy->enemyId).second && enemy->spawnPt > 0, "it needs an id of its own, and a cost");
        });

        int areaId = 0;
        // Grows over all areas, because the enemies held in reserve are one stock for the whole
        // run. Two areas of 100 points with a dearest cost of 5 count as 104 each, 208 together.
        int mostSpent = 0;
        ForEach("EndlessModeAreas", m_Data.endlessModeAreas, [&](const auto& area) {
            Require(area->areaId == ++areaId, "area ids must run from 1");
            Require(area->totalWaves >= 1 && area->totalWaves <= 9, "scores count from 1 to 9 waves");
            Require(area->spearsTrap == 0, "traps come from the layout");
            int stock = 0;
            int dearest = 1;
            for (const auto& enemy : m_Data.endlessModeEnemies) {
                // An enemy joins from its own area on, so the stock is summed again for each area
                // from all that have joined by then.
                if (enemy->area > areaId) continue;
                stock += enemy->reserved * enemy->spawnPt;
                dearest = std::max(dearest, enemy->spawnPt);
            }
            // The last draw of an area may overshoot its budget.
            mostSpent += area->CalcTotalSpawnPt() + dearest - 1;
            // Compares everything available so far with the most that could be spent so far, so
            // one very costly area can also make later ones fail.
            Require(stock >= mostSpent, "the stock of enemies may run out");
            Require(area->spawnPtBase >= dearest, "a wave could come out empty");
            CheckExtras(*area, area->CalcTotalSpawnPt() / dearest);
            for (const int id : area->bossesId) Meet(id, E_BOSS);
            CheckLayoutFor(areaId, area->bossesId.Count(), area->impostersNumber);
        });
        Require(std::ranges::any_of(m_Data.endlessModeAreas, &EndlessAreaDefinition::levelUp),
                "the hero could not level up");
    }

    void CheckBossRush() {
        // Forgets the enemies of the maps and the endless mode, so that the last loop asks whether
        // the boss rush itself has every boss.
        m_Met.clear();
        int areaId = 0;
        ForEach("BossRushMode", m_Data.bossRushAreas, [&](const auto& area) {
            Require(area->areaId == ++areaId, "area ids must run from 1");
            Require(!area->bossesId.empty() && area->enemyMinLevel >= 1,
                    "it needs a boss, and a level for what bosses summon");
            for (const int id : area->bossesId) Meet(id, E_BOSS);
            // The boss rush places no sentries, so only the boss places are counted.
            CheckLayoutFor(areaId, area->bossesId.Count(), {});
        });
        Require(std::ranges::any_of(m_Data.bossRushAreas, &BossRushAreaDefinition::levelUp),
                "the hero could not level up");
        // Enemies other than bosses pass at once; the boss rush needn't have them.
        for (const auto& enemy : m_Data.enemiesV2)
            Require(enemy->type != E_BOSS || m_Met.contains(enemy->id), "it lacks " + enemy->name);
    }

    void CheckLayouts() {
        // Floods the ground from the hero's place, and so finds both holes in the boundary and
        // ground cut off from the hero.
        ForEach("BlockMaps", m_Layouts, [&](const auto& layout) {
            const auto hero = std::ranges::find(layout->blocks, Block::Type::Hero, &Block::type);
            // Ends the check of this layout only, as the flood has nowhere to start.
            if (hero == layout->blocks.end()) return Require(false, "it needs a place for the hero");

            // Serves as both the queue and the record of visited blocks. It grows during the loop,
            // which is why the loop goes by index: push_back could invalidate iterators.
            List<Shared<Block>> reached = {*hero};
            for (int i = 0; i < reached.Count(); ++i) {
                for (const Vec2i& step : {Vec2i(1, 0), Vec2i(-1, 0), Vec2i(0, 1), Vec2i(0, -1)}) {
                    // No block means that the flood stepped off the layout, which it can do only
                    // through a hole in the boundary.
                    const Shared<Block> next = layout->GetBlock(reached[i]->cell + step);
                    if (!next) return Require(false, "its boundary has a gap");
                    // These types stop the flood. Empty isn't among them, so a boundary block
                    // turned Empty is entered, and the next step outward finds nothing.
                    const bool blocks = next->type == Block::Type::Boundary || next->type == Block::Type::Sentry ||
                                        next->type == Block::Type::Obstacle;
                    // Skipping blocks already reached adds each at most once, which is what ends
                    // the loop.
                    if (!blocks && !reached.Contains(next)) reached.push_back(next);
                }
            }
            // Obstacles are taken off the standable count because the flood doesn't enter them. A
            // smaller number reached means an enclosed pocket.
            Require(reached.Count() == layout->CountStandableBlock() - layout->CountBlock(Block::Type::Obstacle),
                    "some of its ground cannot be reached");
        });
    }

    void CheckIconsAndStyles() {
        const AssetsCollection& assets = AssetsCollection::Instance();
        // No ForEach runs here to set the place, so it is set by hand for the messages that
        // follow.
        m_Place = "AssetsCollection";
        const auto requireIcons = [&](std::string_view name, const SpritesList& icons, int count) {
            // The count must match exactly: a missing icon, a surplus one and an empty slot each
            // fail.
            Require(icons.source.Count() == count && !icons.source.Contains(nullptr),
                    fmt::format("{} needs {} icons", name, count));
        };
        requireIcons("iconMods", assets.iconMods, m_Data.mods.Count());
        requireIcons("passiveAbilitiesIcon", assets.passiveAbilitiesIcon, m_Data.powerUps.Count());
        requireIcons("activeSkillsIcon", assets.activeSkillsIcon, m_Data.activeSkills.Count());
        requireIcons("iconEquipments", assets.iconEquipments, m_Data.equipments.Count());
        requireIcons("iconChests", assets.iconChests, m_Data.chests.Count());
        // The last currency's id serves as the number of currencies.
        requireIcons("iconCurrencies", assets.iconCurrencies, CURRENCY_RELIC_PART);
        // One fewer than the ranks, as the first rank has no icon.
        requireIcons("stylistRankIcons", assets.stylistRankIcons, m_Data.stylists.Count() - 1);
        Require(assets.colorCurrencies.Count() == CURRENCY_RELIC_PART, "each currency needs a colour");
        for (const char* name :
             {Common::ICON_EXP, Common::ICON_CHEST, Common::ICON_VIP_2, Common::ICON_VIP_3, Common::ICON_VIP_BUTTON}) {
            Require(assets.iconCommon.GetAssetIndex(name) >= 0, fmt::format("it lacks {}", name));
        }
        for (const Enumerator& rarity : Enumerators<Rarity>())
            Require(assets.GetRaritySet(rarity.value), fmt::format("it lacks {}", rarity.name));

        m_Place = "DataCollection";
        const Stylist& noRank = *m_Data.stylists.front();
        Require(m_Data.stylists.Count() == 8 && noRank.point == 0 && noRank.sustain > 0,
                "it needs eight ranks, the first with no points and a sustain");
    }

    // A reference into the loaded asset, not a copy, so it is valid only while that asset stays
    // loaded, and changes made to the layouts before a check are seen by it.
    const List<Shared<BlockMap>>& m_Layouts = Assets::Require<BlockMapCollection>("BlockMaps")->blockMaps;
    std::set<int> m_Met;
};

using BattleContentTest = GameDataTest;

TEST_F(BattleContentTest, TheDataKeepsEveryRule) {
    EXPECT_THAT(BattleRules::Check(), testing::IsEmpty());
}

/// The game itself skips keys that it does not know.
TEST_F(BattleContentTest, NoKeyIsMisspelt) {
    // No expectation follows these loads, so the test depends on a load failing by itself when it
    // meets an unknown key.
    Assets::Load<List<ModDefinition>>("Data/Mods");
    Assets::Load<List<EquipmentDefinition>>("Data/Equipments");
    Assets::Load<List<WeaponPerkDefinition>>("Data/WeaponPerks");
    Assets::Load<List<PassiveAbilityDefinition>>("Data/PassiveAbility");
    Assets::Load<List<MinorPowerUpDefinition>>("Data/PassiveAbilityMinor");
    Assets::Load<List<InBattleUpgradeEvoledDefinition>>("Data/InBattleUpgradeEvols");
    Assets::Load<List<ActiveSkillDefinition>>("Data/PlayerActiveSkills");
    Assets::Load<List<TalentSelectionDefinition>>("Data/PassiveTree");
    Assets::Load<List<EnemyDefinition>>("Data/EnemiesV2");
    Assets::Load<List<MapDefinition>>("Data/Maps");
    Assets::Load<List<AreaDefinition>>("Data/Areas");
    Assets::Load<List<AreaDefinition>>("Data/AreasHard");
    Assets::Load<List<EndlessAreaDefinition>>("Data/EndlessModeAreas");
    Assets::Load<List<EndlessEnemyDefinition>>("Data/EndlessModeEnemies");
    Assets::Load<List<BossRushAreaDefinition>>("Data/BossRushMode");
}

// Each change breaks one rule, and the list below holds the start of the message it should raise,
// in the same order.
TEST_F(BattleContentTest, ABrokenRuleIsNamedWithItsPlace) {
    DataCollection& data = DataCollection::Instance();
    // This stat carries one value, so {1} has nothing to print.
    data.GetMod(MOD_MOVING_ATTACK)->positiveDescription = "{1}";
    data.GetEquipment(2)->Attributes.RemoveAt(0);
    data.GetPowerUp(PA_MISSILE)->Attributes[0].values.pop_back();
    // Power-up 20 is among the scripted ones, so it may not be kept for shotguns.
    data.GetPowerUp(PA_SPREAD_BULLET_1)->weaponTypes = {WeaponShotgun};
    data.passiveTreeAbilities[3]->level = 9;
    // With no attack above 50%, the first uncovered percent is 51.
    data.GetEnemy(1)->attacks[0].maxHpCondition = 50;
    data.areas[0]->enemiesId = {TOWER_SENTRY_BASIC};
    data.areasHard[1]->spawnPtBase = 1;
    // Raises the spending far beyond the stock of enemies that have joined by area 5.
    data.endlessModeAreas[4]->spawnPtBase = 5000;
    data.bossRushAreas.pop_back();
    const auto layout = Assets::Require<BlockMapCollection>("BlockMaps")->blockMaps[0];
    // Opens a hole in the edge of the layout, through which the flood leaves it.
    layout->SetBlock({0, 3}, Block::Type::Empty);
    AssetsCollection::Instance().iconMods.source.pop_back();

    const List<std::string> problems = BattleRules::Check();
    // Only the start of a message is compared, and further problems are allowed, since one change
    // can break several rules.
    for (const char* expected :
         {"Mods, row 79: ", "Equipments, row 2: the first attribute", "PassiveAbility, row 61: a modifier has",
          "PassiveAbility, row 20: it must suit", "PassiveTree, row 4: levels",
          "EnemiesV2, row 1: it has no attack at 51%", "Areas, row 1: enemy 20 must be",
          "AreasHard, row 2: a wave could", "EndlessModeAreas, row 5: the stock", "BossRushMode: it lacks",
          "BlockMaps, row 1: its boundary", "AssetsCollection: iconMods"}) {
        EXPECT_THAT(problems, testing::Contains(testing::StartsWith(expected)));
    }
}

}  // namespace

}  // namespace BW
