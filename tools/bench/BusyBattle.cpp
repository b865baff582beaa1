#include "bench/BusyBattle.h"

#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"
#include "combat/attacks/AttacksController.h"
#include "combat/projectiles/ProjectileBase.h"
#include "combat/ranged/RangedAttackBase.h"
#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/enemies/NPCsGroup.h"
#include "data/powerups/PassiveAbilityDefinition.h"

namespace Bench::Game {

namespace {

/// How many of the power-ups that show in a pick the hero holds, one stack each.
constexpr int kPowerUps = 12;

/// Where the shots that fly every way leave from, above the hero's feet.
constexpr float kMuzzleHeight = 1;

/// Robots walk in this far from the hero.
constexpr float kNearest = 3;
constexpr float kFarthest = 10;

List<Shared<EnemyDefinition>> CrowdKinds() {
    List<Shared<EnemyDefinition>> kinds;
    for (const Ref<EnemyData>& enemy : GameData::Instance()->NPCsGroup().GetEnemies()) {
        if (enemy->definition->type == IDs::E_NORMAL) kinds.push_back(enemy->definition);
    }
    return kinds;
}

/// The shots of the battle's pools that are in the air, read from the pools' lists alone. A walk over the scene between
/// frames would leave its own traces in the caches: the smaller frame found its scene there, and the larger lost its
/// own to the walk through thousands of damage numbers. Beams and flames of the power-ups are not among them.
int ShotsInFlight() {
    return PoolsManager::Instance()->GetProjectiles().Count();
}

void GivePowerUps(PlayerController& hero) {
    int given = 0;
    for (const Shared<PassiveAbilityDefinition>& powerUp : DataCollection::Instance().powerUps) {
        if (!powerUp->visible || given == kPowerUps) continue;
        hero.SetPowerUp(powerUp, 1);
        ++given;
    }
}

}  // namespace

BusyBattle::BusyBattle(Session& session, int enemies, int shots) : m_WantedEnemies(enemies), m_WantedShots(shots) {
    session.Run(
        "option PlayerNoDead on \n option EnemyNoDead on \n option InfinityAmmo on \n"
        "option InstantReload on \n option AutoSkill on \n option AutoSelectPA on");
    session.EnterBattle();
    m_Kinds = CrowdKinds();
    GivePowerUps(*Battle::Player());
    // The robots take two seconds to come through their portals.
    Refill();
    session.Driver().Wait(3);
    for (int frame = 0; frame < 120; ++frame) {
        Refill();
        session.Driver().Step();
    }
}

void BusyBattle::Refill() {
    m_Enemies.RemoveIf([](const Ref<EnemyController>& enemy) { return !enemy || enemy->IsDead(); });
    while (m_Enemies.Count() < m_WantedEnemies) SpawnEnemy();

    m_Shots = ShotsInFlight();
    // Many shots meet a robot or a wall within a few frames, and in a thicker crowd sooner: each frame starts with
    // all that were asked for in flight, however many that takes.
    for (; m_Shots < m_WantedShots; ++m_Shots) FireStray();
}

void BusyBattle::FireStray() {
    const PlayerController& hero = *Battle::Player();
    const auto weapon = hero.WeaponCtrl().As<RangedAttackBase>();
    const Vec3 muzzle = hero.Owner().Position() + Math::kUp * kMuzzleHeight;
    const Quat aim = Math::FromYaw(m_Random.Range(0.0f, 360.0f));
    hero.AtksController()
        ->SpawnProjectile(weapon->ProjectilesPrefab().front(), MakeShared<ProjectileSettings>(*weapon->Settings()),
                          muzzle, aim)
        ->Fire(nullptr);
}

void BusyBattle::SpawnEnemy() {
    const EnemyDefinition& kind = *m_Kinds[m_Enemies.Count() % m_Kinds.Count()];
    const Vec3 offset = Math::DirectionOfYaw(m_Random.Range(0.0f, 360.0f)) * m_Random.Range(kNearest, kFarthest);
    const Vec3 position = Battle::Player()->Owner().Position() + offset;
    m_Enemies.push_back(Battle::Instance()->SpawnEnemy(kind, 1, position, true));
}

}  // namespace Bench::Game
