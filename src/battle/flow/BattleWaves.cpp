// The steps of an area that all modes share.
#include "battle/camera/CameraFollowingRig.h"
#include "battle/flow/Battle.h"
#include "battle/flow/BattleScreens.h"
#include "battle/flow/Signal.h"
#include "battle/hub/PoolsManager.h"
#include "battle/maps/AreaManager.h"
#include "battle/maps/BattleMap.h"
#include "battle/portals/FXPortal.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"
#include "data/enemies/NPCsGroup.h"
#include "data/events/BattleEvents.h"
#include "data/settings/GameSettings.h"
#include "engine/math/Random.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/RigidBody.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/MusicIDs.h"
#include "framework/events/EventDispatcher.h"

namespace BW::GamePlay {

namespace {

constexpr float kMusicFadeIn = 10;

constexpr int kSmallestBatch = 2;
constexpr int kLargestBatch = 3;

// Seconds from a portal's opening to its enemy, and after a batch of them.
constexpr float kPortalLead = 0.25f;
constexpr float kBatchGap = 0.5f;

/// An enemy below this height has fallen out of the arena.
constexpr float kLostHeight = -30;
constexpr float kLostCheckInterval = 3;

/// Puts a character down at once, without the speed that it had.
void PutAt(CharacterBase& character, Vec3 position) {
    character.Owner().SetPosition(position);
    if (const Ref<RigidBody> body = character.GetRigidBody()) body->SetVelocity({});
}

void RescueLostEnemies() {
    for (const Ref<EnemyController>& enemy : PoolsManager::Instance()->GetActiveEnemies()) {
        if (enemy->Owner().Position().y >= kLostHeight) continue;
        PutAt(*enemy, BattleMap::Instance()->GetSpawnPosition(true, Battle::Player()->Owner().Position()));
        Debug::LogError("Found an enemy underground!");
    }
}

/// Where the enemies cannot walk to the hero, in a pocket of the walls or wedged into them, the area would wait for
/// ever: a hero who is found there twice running is put back on the ground that leads to where the area was entered.
void BringBackStrandedHero(bool& strandedBefore) {
    const Ref<PlayerController> hero = Battle::Player();
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!hero || hero->IsDead() || !pathfinder || pathfinder->Graphs().empty()) return;
    const std::optional<Vec3> back =
        pathfinder->Graphs().front().WayBack(hero->startPosition, hero->Owner().Position());
    if (!std::exchange(strandedBefore, back.has_value()) || !back) return;
    PutAt(*hero, *back);
    strandedBefore = false;
    Debug::LogWarning("Brought the hero back from where no enemy could reach.");
}

/// A robot pushed off the ground that leads to the hero, into a pocket of the walls or past a hole, keeps the area
/// waiting in the same way, as the hero can neither reach it nor see it: one that walks and is found there twice
/// running is put on the nearest ground that leads back to the hero. Robots that stand where the battle placed them
/// have no path to walk.
void BringBackStrandedEnemies(List<Ref<EnemyController>>& strandedBefore) {
    const Ref<PlayerController> hero = Battle::Player();
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    if (!hero || !pathfinder || pathfinder->Graphs().empty()) return;
    List<Ref<EnemyController>> stranded;
    for (const Ref<EnemyController>& enemy : PoolsManager::Instance()->GetActiveEnemies()) {
        if (enemy->IsDead() || !enemy->PathFinding()) continue;
        const std::optional<Vec3> back =
            pathfinder->Graphs().front().WayBack(hero->startPosition, enemy->Owner().Position());
        if (!back) continue;
        if (!strandedBefore.Contains(enemy)) {
            stranded.push_back(enemy);
            continue;
        }
        PutAt(*enemy, *back);
        Debug::LogWarning("Brought a robot back from where it could not reach the hero.");
    }
    strandedBefore = std::move(stranded);
}

}  // namespace

void Battle::BeginArea(int areaIndex) {
    m_BattleStats->lastAreaIndex = areaIndex;
    m_BattleStats->lastWaveIndex = 0;
    m_ClearAreaImmediately = false;
    m_SecretsSpawned = m_ChestDropSpawned = 0;
    PoolsManager::Instance()->ReleasePools_BeforeEnteringNewArea();
}

Routine Battle::IETeleportPlayerIn() {
    const Ref<AreaManager> area = CurrentArea();
    const Vec3 entry = area->GetRandomHeroTeleportInPosition();
    area->PrepareForRasingGroundTiles(entry);
    const Signal finished;
    Player()->TeleportIn(entry, Bind(area, [area, entry] { area->RaiseGroundTiless(entry); }), finished.Raiser());
    Player()->startPosition = entry;
    co_await finished;
}

void Battle::StartFighting() {
    CinemaCamera()->SetState(CameraFollowingRig::State::Battle);
    SetState(BattleState::Run);
    Player()->ResetMagazine();
    BattleScreens::Current().OnAreaInitialized();
    AudioManager::Instance()->PlayMusicByIds(
        {MusicIDs::FIGHT_CHARGEDUP, MusicIDs::FIGHT_MOTIVATION, MusicIDs::FIGHT_RUNAWAY}, kMusicFadeIn, MUSIC_VOL_MAX);
}

Wait Battle::WhileMapHeld() const {
    return While([this] { return m_PauseMapProcess; });
}

Wait Battle::WhileAreaHeld() const {
    return While([this] { return m_PauseAreaProcess || m_PauseMapProcess || !IsRunning(); });
}

Routine Battle::IEFightArea(WaveRules rules) {
    using enum WaveRules::Rescan;
    SpawnTraps();
    co_await WhileMapHeld();
    co_await IESpawnImposters();
    co_await WhileMapHeld();
    if (rules.rescan != Never) CurrentArea()->ScanPathFinding();

    const int waveCount = m_BattleStats->CurAreaStats()->wavesStats.Count();
    for (int wave = 0; wave < waveCount; ++wave) {
        co_await WhileAreaHeld();
        if (m_ClearAreaImmediately) break;
        co_await IESpawnWave(wave);

        // Tiles were still rising during the first scan.
        if (wave == 0 && rules.rescan == AfterFirstWaveSpawned) CurrentArea()->ScanPathFinding();
        if (wave + 1 < waveCount) co_await IEPauseAfterWave(wave, rules.secondsPerEnemy);
        if (wave == 0 && rules.rescan == BeforeSecondWave) CurrentArea()->ScanPathFinding();
    }
    if (m_ClearAreaImmediately) WriteOffUnspawnedEnemies();

    co_await IEWaitForAreaCleared();
    EventDispatcher::Raise(AreaClearedEvent());
    PoolsManager::Instance()->ReleaseProjectiles();
}

Routine Battle::IESpawnWave(int waveIndex) {
    m_BattleStats->lastWaveIndex = waveIndex;
    const int total = m_BattleStats->CurWaveStats()->TotalEnemies();
    for (int spawned = 0; spawned < total;) {
        co_await WhileAreaHeld();
        if (m_ClearAreaImmediately) co_return;

        const int batch = std::min(total - spawned, Random::Range(kSmallestBatch, kLargestBatch + 1));
        const List<Vec3> positions = BattleMap::Instance()->GetSpawnPositions(batch, Player()->Owner().Position());
        for (int i = 0; i < std::min(batch, positions.Count()); ++i) {
            co_await WhileAreaHeld();
            co_await IESpawnThroughPortal(waveIndex, spawned++, positions[i]);
        }
        co_await Seconds(kBatchGap);
    }
}

Routine Battle::IESpawnThroughPortal(int waveIndex, int enemyIndex, Vec3 position) {
    const bool isBoss = GetEnemyData(waveIndex, enemyIndex)->definition->type == IDs::EnemyType::E_BOSS;
    const Ref<FXPortal> portal = FXPortal::SpawnAbove(isBoss ? CurrentArea()->GetBossPosition() : position);
    if (isBoss) EventDispatcher::Raise(BossSpawnedEvent());
    portal->Open();
    co_await Seconds(kPortalLead);

    // One still to come when the area was cleared by command is written off with the rest.
    if (m_ClearAreaImmediately) {
        PoolsManager::Instance()->ReleasePortalFX(portal);
        co_return;
    }
    portal->Admit(SpawnEnemyInArea(waveIndex, enemyIndex, portal->Owner().Position()));
}

Routine Battle::IEPauseAfterWave(int waveIndex, float secondsPerEnemy) {
    const Shared<WaveStatistics> wave = m_BattleStats->CurAreaStats()->wavesStats[waveIndex];
    float left = static_cast<float>(PoolsManager::Instance()->GetActiveEnemies().Count()) * secondsPerEnemy;
    while (left > 0) {
        co_await NextFrame();
        if (m_PauseAreaProcess || !IsRunning()) continue;
        if (wave->IsCleared()) break;
        left -= Time::Delta();
    }
}

void Battle::WriteOffUnspawnedEnemies() {
    for (const Shared<WaveStatistics>& wave : m_BattleStats->CurAreaStats()->wavesStats) {
        for (int i = wave->TotalEnemiesSpawned(); i < wave->TotalEnemies(); ++i)
            wave->enemiesDead.push_back(wave->enemiesOrder[i]);
    }
    EventDispatcher::Raise(BattleStatisticsChangedEvent());
}

Routine Battle::IEWaitForAreaCleared() {
    float untilCheck = kLostCheckInterval;
    bool heroStranded = false;
    List<Ref<EnemyController>> enemiesStranded;
    while (m_PauseAreaProcess || !IsRunning() || !m_BattleStats->CurAreaStats()->IsCleared() || Player()->IsDead()) {
        untilCheck -= Time::UnscaledDelta();
        if (untilCheck < 0) {
            untilCheck = kLostCheckInterval;
            RescueLostEnemies();
            if (IsRunning() && !m_PauseAreaProcess) {
                BringBackStrandedHero(heroStranded);
                BringBackStrandedEnemies(enemiesStranded);
            }
        }
        co_await NextFrame();
    }
}

bool Battle::IsLastArea() const {
    return !m_BattleStats->GetAreaStatistics(m_BattleStats->lastAreaIndex + 1) || GameSettings::TestEnemy().enabled;
}

}  // namespace BW::GamePlay
