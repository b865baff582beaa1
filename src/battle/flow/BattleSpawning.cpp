// Making enemies and traps.
#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "battle/maps/AreaManager.h"
#include "battle/maps/BattleMap.h"
#include "battle/portals/FXPortal.h"
#include "characters/BattleAssets.h"
#include "characters/enemies/SentryController.h"
#include "characters/hero/PlayerController.h"
#include "combat/traps/SpearTrapController.h"
#include "data/GameData.h"
#include "data/enemies/NPCsGroup.h"
#include "data/ids/ModIds.h"
#include "engine/math/Random.h"

namespace BW::GamePlay {

namespace {

/// The hero's epic power-ups beyond these raise the enemies' level.
constexpr int kFreeEpicUpgrades = 2;

bool IsBoss(const EnemyDefinition& definition) {
    return definition.type == IDs::EnemyType::E_BOSS;
}

bool IsSentry(const EnemyDefinition& definition) {
    return definition.type == IDs::EnemyType::E_SENTRY;
}

Ref<EnemyData> EnemyOfId(int id) {
    return GameData::Instance()->NPCsGroup().GetEnemy(id);
}

WaveEnemy AsCounted(const EnemyController& enemy) {
    return {enemy.settings->id, enemy.Owner().InstanceId(), enemy.WaveIndex()};
}

// Removes the point it returns, so repeated calls on one list never hand out the same entry twice.
// The list must not be empty; both callers check that first.
Vec3 TakeAny(List<Vec3>& points) {
    const int index = Random::Range(0, points.Count());
    const Vec3 point = points[index];
    points.RemoveAt(index);
    return point;
}

}  // namespace

// The shared path for wave enemies and standalone ones: takes an instance from the pools by the
// definition's prefab name, then initialises it with settings made for this spawn. An unknown name
// throws.
Ref<EnemyController> Battle::SpawnEnemy(const EnemyDefinition& definition, int level, Vec3 position, bool standalone) {
    const Ref<PoolsManager> pools = PoolsManager::Instance();
    const Ref<EnemyController> enemy = IsSentry(definition) ? pools->SpawnSentry(definition.prefabName, position)
                                                            : pools->SpawnEnemy(definition.prefabName, position);
    if (!enemy) throw ContentError("No enemy template is named " + definition.prefabName);

    // A sentry rides on a tile, whose scale it may have taken.
    if (IsSentry(definition)) enemy->Owner().SetLocalScale(Vec3(1));
    // A level below 1 is raised to 1 before the bonus for epic power-ups is added.
    enemy->Init(CreateEnemySettings(definition, std::max(level, 1)), standalone);
    // Sentries keep the orientation they were spawned with; others turn to the hero at once.
    if (!IsSentry(definition) && Player()) enemy->LookAtTarget(Player()->Owner().Position());
    return enemy;
}

Shared<EnemySettings> Battle::CreateEnemySettings(const EnemyDefinition& definition, int level) const {
    // With 5 epic power-ups the bonus is 3, so an ordinary enemy of level 10 becomes 13 and a boss
    // 16, as bosses take it twice. With 2 or fewer it is 0.
    const int epicBonus = std::max(Player()->countEpicUpgrades - kFreeEpicUpgrades, 0);
    const auto settings = MakeShared<EnemySettings>(definition, level + epicBonus * (IsBoss(definition) ? 2 : 1));
    settings->mods.emplace_back(IDs::MOD_MAXIMUM_HP_INC, Player()->diffInc);
    return settings;
}

Ref<EnemyController> Battle::SpawnStandaloneEnemy(Ref<EnemyData> data, bool outsideCamera) {
    return SpawnStandaloneEnemy(data,
                                BattleMap::Instance()->GetSpawnPosition(outsideCamera, Player()->Owner().Position()));
}

Ref<EnemyController> Battle::SpawnStandaloneEnemy(Ref<EnemyData> data, Vec3 position) {
    // Without data, a random enemy is drawn from the current area's own list, which must then have
    // at least one entry.
    if (!data) {
        const List<int>& ids = m_BattleStats->CurAreaStats()->enemiesId;
        data = EnemyOfId(ids[Random::Range(0, ids.Count())]);
    }
    const EnemyDefinition& definition = *data->definition;
    const auto enemy = SpawnEnemy(definition, m_BattleStats->EnemyLevel(IsBoss(definition)), position, true);
    // Belongs to no wave. The standalone flag passed above is what makes `CountEnemyDied` ignore
    // it.
    enemy->SetWaveInfo(0, 0);
    return enemy;
}

// `enemyIndex` is a place in the wave's spawn order, not an enemy id; the id is looked up there.
Ref<EnemyData> Battle::GetEnemyData(int waveIndex, int enemyIndex) const {
    return EnemyOfId(m_BattleStats->CurAreaStats()->wavesStats[waveIndex]->enemiesOrder[enemyIndex]);
}

// Unlike the standalone spawns, this one is entered in the battle's statistics, which decide when
// the area is cleared.
Ref<EnemyController> Battle::SpawnEnemyInArea(int waveIndex, int enemyIndex, Vec3 position) {
    const AreaStatistics& area = *m_BattleStats->CurAreaStats();
    const EnemyDefinition& definition = *GetEnemyData(waveIndex, enemyIndex)->definition;
    const auto enemy = SpawnEnemy(definition, m_BattleStats->EnemyLevel(IsBoss(definition)), position, false);
    enemy->SetWaveInfo(area.areaId, area.wavesStats[waveIndex]->index);
    // Booked under the last area and wave, so `BeginArea` and `IESpawnWave` must have set those
    // indices before the first spawn.
    m_BattleStats->AddEnemySpawned(m_BattleStats->lastAreaIndex, m_BattleStats->lastWaveIndex, AsCounted(*enemy));
    SpawnSecretInArea();
    SpawnChestDropInArea();
    return enemy;
}

void Battle::CountEnemyDied(Ref<EnemyController> enemy) {
    // Standalone enemies leave here, so their deaths neither reach the area's statistics nor drop
    // loot through this method.
    if (enemy->IsStandalone()) return;
    m_BattleStats->AddEnemyDied(m_BattleStats->lastAreaIndex, AsCounted(*enemy));
    DropLoot(enemy);
}

void Battle::SpawnTraps() {
    List<Vec3> points = BattleMap::Instance()->GetTrapPoints();
    // Five planned traps on three points give three. The limit also keeps `TakeAny` from an empty
    // list.
    const int count = std::min(m_BattleStats->CurAreaStats()->spearsTrap, points.Count());
    for (int i = 0; i < count; ++i) {
        const auto trap = PoolsManager::Instance()->SpawnTrap<SpearTrapController>(
            BattleAssets::Instance().spearTrapPrefab, TakeAny(points));
        trap->Init();
        CurrentArea()->AttachToGroundTile(trap->Owner());
    }
}

// Runs before the first wave and spawns everything as standalone, so imposters are not booked as
// wave enemies. The lists of ids and numbers are read in parallel: entry `kind` of one belongs to
// the same entry of the other.
Routine Battle::IESpawnImposters() {
    const Shared<AreaStatistics> area = m_BattleStats->CurAreaStats();
    if (area->impostersId.empty()) co_return;

    List<Vec3> sentryPoints = BattleMap::Instance()->GetSentryPoints();
    for (int kind = 0; kind < area->impostersId.Count(); ++kind) {
        const Ref<EnemyData> data = EnemyOfId(area->impostersId[kind]);
        for (int i = 0; i < area->impostersNumber[kind]; ++i) {
            if (!IsSentry(*data->definition)) {
                // The enemy comes first and the portal is placed above it, whereas in a wave the
                // portal opens first and the enemy follows.
                const Ref<EnemyController> enemy = SpawnStandaloneEnemy(data, true);
                const Ref<FXPortal> portal = FXPortal::SpawnAbove(enemy->Owner().Position());
                portal->Open();
                portal->Admit(enemy);
            } else if (!sentryPoints.empty()) {
                const Ref<EnemyController> sentry = SpawnStandaloneEnemy(data, TakeAny(sentryPoints));
                sentry->AddMod(IDs::MOD_GOD, {1});
                CurrentArea()->AttachToGroundTile(sentry->Owner());
            } else {
                // Ends this kind only; later kinds still get their turn. Four sentries with three
                // free points give three.
                break;
            }
            // At most one imposter appears per frame, which spreads the cost of spawning them.
            co_await NextFrame();
        }
    }
}

}  // namespace BW::GamePlay
