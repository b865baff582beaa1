/*
 * Runs a campaign map as a chain of areas, from the choice of map and difficulty to the recorded
 * result. IEInit plans the run, which sets the map data that later steps read, and then starts
 * IEProcessArea, which opens an area, brings the hero in, fights and either wins or leaves for the
 * next. The fight itself, the drops and the saving come from Battle, which calls back into the
 * overrides here. On saving, RecordRun comes first, AfterGainsCollected second and ReportScore
 * last, and they share the run's statistics.
 */
#include "battle/flow/BattleManager.h"

#include "battle/camera/CameraFollowingRig.h"
#include "battle/flow/BattleScreens.h"
#include "battle/flow/BattleTutorials.h"
#include "battle/flow/Signal.h"
#include "battle/hub/PoolsManager.h"
#include "battle/maps/AreaManager.h"
#include "battle/maps/BattleMap.h"
#include "battle/scenery/columns/ColumnsCreator.h"
#include "characters/BattleAssets.h"
#include "characters/base/ICharacterAnimator.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/economy/LogicAPI.h"
#include "data/economy/TimeGiftsGroup.h"
#include "data/ids/AnalyticsNames.h"
#include "data/settings/GameSettings.h"
#include "engine/math/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"
#include "services/analytics/QBackendAnalytics.h"
#include "services/analytics/QCrashReport.h"
#include "services/players/GameServices.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(BattleManager);

namespace {

using namespace Constants;
using CameraState = CameraFollowingRig::State;

// Map ids start at 1, and the chance table and the first map's special cases count from here.
constexpr int kFirstMap = 1;
constexpr int kLastTutorialMap = 2;
constexpr int kLastMap = 16;

/// Both tutorial maps open in it.
constexpr const char* kTutorialScene = "SceneMap_Area32_v2_final";

/// Percent for each kill, from map 2 on. The last holds for all later maps.
constexpr std::array<float, 6> kLifeChances = {20, 16, 12, 8, 4, 3};

constexpr float kMusicFade = 3;
constexpr float kTeleportRipple = 15;

// Seconds over which the screen clears as the hero comes into the first area, and into a later one.
constexpr float kFirstAreaFade = 2;
constexpr float kNextAreaFade = 1.5f;

/// Seconds between an area's last kill and the loot flying to the hero.
constexpr float kLeavingPause = 0.5f;
/// Seconds over which the screen darkens after the hero has teleported out, and waits dark.
constexpr float kTeleportOutFade = 0.5f;
/// The hero walks to the exit this many times as fast as it runs.
constexpr float kWalkOutSpeed = 2;

// A jump into the next area rises half as high as it is long, and takes a second for every six units of height.
constexpr float kJumpHeightPerLength = 0.5f;
constexpr float kJumpHeightPerSecond = 6;

/// The level at which a developer's test begins; 0 for none.
int TestPlayerLevel() {
    // A test map's level wins over a test enemy's. A map that is active but names no level falls
    // through to the enemy's setting.
    const auto& map = GameSettings::TestMap();
    const auto& enemy = GameSettings::TestEnemy();
    if (map.IsActive() && map.playerLevel > 0) return map.playerLevel;
    return enemy.enabled ? enemy.playerLevel : 0;
}

}  // namespace

void BattleManager::Describe(Fields<BattleManager>& fields) {
    // Which of these two fields counts depends on the run: PlanRun overwrites m_HardMode and keeps
    // m_RunAllAreas, while PlanTestRun does the reverse.
    fields.Base<Battle>();
    fields.Add("m_HardMode", &BattleManager::m_HardMode);
    fields.Add("m_RunAllAreas", &BattleManager::m_RunAllAreas);
}

// Names the map in analytics and crash reports: map 3 gives "3", or "3_hard" in hard mode. It
// reads m_CurMapData, so it may be called only after the run has been planned.
std::string BattleManager::MapLabel() const {
    return fmt::format("{}{}", m_CurMapData->Id(), m_HardMode ? "_hard" : "");
}

void BattleManager::OnUpdate() {
    Battle::OnUpdate();

    // A new player's first impression does not wait for the next area.
    if (IsRunning() && m_BattleStats->mapId == kFirstMap && disableLandscapeThreshold > kSlowFramesTolerated)
        GameSettings::Graphic().landscape.SetValue(false);
}

void BattleManager::OnPlayerStateChanged(int state) {
    Battle::OnPlayerStateChanged(state);
    if (state == PlayerState::DEAD) QBackendAnalytics::LogEvent(EVENT_PLAYER_DIE, PARAM_MAP_ID, MapLabel());
}

bool BattleManager::CanDropLife() {
    // A life drops only for a hero on the last one, and never in hard mode.
    if (m_HardMode || Player()->GetLives() > 1) return false;
    if (m_BattleStats->mapId <= kFirstMap) return true;
    // Map 2 gives row 0 and 20 percent, and map 7 gives row 5 and 3 percent. The minimum holds
    // every later map on that last row.
    const int row = std::min(m_BattleStats->mapId - kFirstMap, static_cast<int>(kLifeChances.size())) - 1;
    return Random::Range(0.0f, 100.0f) < kLifeChances[row];
}

// The start

Routine BattleManager::IEInit() {
    ClearForNewRun();
    // Planning must come before the events below, as it sets the map and the difficulty that
    // MapLabel reads.
    BeginRun(GameSettings::TestMap().IsActive() ? PlanTestRun() : PlanRun());
    QBackendAnalytics::LogEvent(EVENT_MAP_STARTED, PARAM_MAP_ID, MapLabel());
    QCrashReport::SetCustomKey("map", MapLabel());
    // Asks about the normal difficulty even in a hard run. Until the map has been won there, its
    // own limit on enemy speed applies.
    if (!m_CurMapData->IsCompleted(false))
        m_BattleStats->SetEnemyMoveSpeedMax(m_CurMapData->Definition()->enemySpeed1stWin);

    BattleTutorials::Current().Init();
    InitPlayer({}, false);
    // Started as a routine of its own, so that the area opens while this one goes on to reveal the
    // battle.
    StartRoutine(IEProcessArea(m_BattleStats->lastAreaIndex));
    co_await IERevealBattle();
}

Shared<BattleStatistics> BattleManager::PlanRun() {
    const MapsGroup& maps = GameData::Instance()->MapsGroup();
    // Set first, because the lookups below all depend on the difficulty.
    m_HardMode = maps.hardMode;
    m_CurMapData = maps.GetCurrentMap();
    m_Replaying = m_CurMapData->IsCompleted(m_HardMode);
    if (m_RunAllAreas) return MakeShared<BattleStatistics>(*m_CurMapData, m_HardMode);
    return MakeShared<BattleStatistics>(*m_CurMapData, m_CurMapData->GetCurAreaId(m_HardMode), m_HardMode);
}

// Takes the map and area from the developer's settings. Ids out of range are clamped, so map 99
// becomes 16, and area 0 means all areas.
Shared<BattleStatistics> BattleManager::PlanTestRun() {
    const auto& test = GameSettings::TestMap();
    m_CurMapData = GameData::Instance()->MapsGroup().GetMap(Math::Clamp(test.mapId, kFirstMap, kLastMap));
    m_RunAllAreas = test.areaId == 0;
    if (m_RunAllAreas) return MakeShared<BattleStatistics>(*m_CurMapData, m_HardMode);

    const List<Ref<AreaData>> areas = m_CurMapData->GetAreas(m_HardMode);
    // Relies on the areas being listed by rising id, since the first and last serve as the limits.
    const int areaId = Math::Clamp(test.areaId, areas.front()->Id(), areas.back()->Id());
    return MakeShared<BattleStatistics>(*m_CurMapData, areaId, m_HardMode);
}

// An area

Routine BattleManager::IEProcessArea(int areaIndex) {
    BeginArea(areaIndex);
    // A duration of 0 darkens the screen at once. It stays dark while the area opens, and the
    // entrance of the hero clears it.
    BattleScreens::Current().FadeIn(0);
    co_await IEOpenArea(areaIndex);
    co_await IEWaitForCharacterCreation();
    co_await (areaIndex == 0 ? IEMovePlayerToStartPosition() : IEMovePlayerToNewAreaEntrance());

    // Only now, because the way in may still use the previous area, whose ground falls as the hero
    // jumps off it.
    BattleMap::Instance()->DeactiveUnselectedAreas();
    PoolsManager::Instance()->ReleasePools_AfterEnteringNewArea();
    Player()->EnterNewArea(areaIndex);
    StartFighting();
    // The battle is already in the state Run here, so the hero can move about before the first
    // enemies come.
    co_await Seconds(BATTLE_START_COUNTDOWN);
    co_await WhileMapHeld();
    if (areaIndex == 0) OfferStarterPowerUp();
    // The default rules scan the path grid again before the second wave and wait at most one
    // second for each living enemy after a wave.
    co_await IEFightArea({});

    if (IsLastArea()) {
        co_await IEWin();
    } else {
        co_await IELeaveArea();
        // Started, not awaited, so that this routine ends and the areas do not nest inside one
        // another.
        StartRoutine(IEProcessArea(areaIndex + 1));
    }
}

Routine BattleManager::IEOpenArea(int areaIndex) {
    const auto& test = GameSettings::TestEnemy();
    // An enabled enemy test decides by itself whether this is a boss area, whatever the run's plan
    // says.
    const bool isBossArea = test.enabled ? test.bossArea : m_BattleStats->CurAreaStats()->bossArea;
    const bool isTutorial = m_BattleStats->mapId <= kLastTutorialMap;
    co_await BattleMap::Instance()->ActiveNextArea(isBossArea, isTutorial,
                                                   isTutorial && areaIndex == 0 ? kTutorialScene : "");

    // Valid only after the wait above, which makes the new area the current one.
    const Ref<AreaManager> area = CurrentArea();
    if (area->CameraDirection() == Direction::None) {
        CinemaCamera()->TransposeCameraRandomly();
    } else {
        CinemaCamera()->TransposeCamera(area->CameraDirection());
    }
    ApplyGraphicsLimits();
    m_ColumnsCreator->SetCenterPosition(area->CenterWorldPos());
}

Routine BattleManager::IEWaitForCharacterCreation() {
    // First waits until the tutorial has settled what it will do, as the question below has no
    // firm answer before that.
    co_await While([] { return BattleTutorials::Current().IsAboutToTeach(); });
    if (!BattleTutorials::Current().IsCreatingCharacter()) co_return;

    // The creation needs a running battle and a clear screen, but the hero stays hidden until it
    // is over. The hero must be active again before the entrance that follows.
    SetState(BattleState::Run);
    BattleScreens::Current().FadeOut(kFirstAreaFade);
    Player()->Owner().SetActive(false);
    co_await While([] { return BattleTutorials::Current().IsCreatingCharacter(); });
    Player()->Owner().SetActive(true);
}

Routine BattleManager::IEMovePlayerToStartPosition() {
    // Started first and awaited last, so that the screen clears while the hero is already on the
    // way down.
    const RoutineHandle teleport = StartRoutine(IETeleportPlayerIn());
    // Only the animator is told to die, so the hero loses no life. This opening belongs to the
    // first map in normal mode.
    if (m_BattleStats->mapId == kFirstMap && !m_HardMode) Player()->AnimController()->Die(nullptr, -1);
    BattleScreens::Current().FadeOut(kFirstAreaFade);
    co_await teleport;
}

Routine BattleManager::IEMovePlayerToNewAreaEntrance() {
    CinemaCamera()->SetState(CameraState::Transit);
    // The player must not steer during the entrance. Both ways in end at the unlock below.
    Player()->LockControl(true);
    BattleScreens::Current().FadeOut(kNextAreaFade);
    if (BattleMap::Instance()->GetAreaTransition() == AreaTransition::TeleportToNextArea) {
        // The hero does not cross the old ground when teleporting, so it vanishes at once instead
        // of falling. There may be no previous area.
        if (const Ref<AreaManager> previous = BattleMap::Instance()->PrevArea()) previous->ActiveGroundTiles(false);
        co_await IETeleportPlayerIn();
    } else {
        co_await IEJumpPlayerIn();
    }
    Player()->LockControl(false);
}

Routine BattleManager::IEJumpPlayerIn() {
    const Ref<PlayerController> hero = Player();
    const Ref<AreaManager> area = CurrentArea();
    const Vec3 from = hero->Owner().Position();
    const Vec3 entry = area->JumpInPosition();
    if (const Ref<AreaManager> previous = BattleMap::Instance()->PrevArea()) {
        // The boundaries of both areas are off during the jump, as the hero crosses them. The new
        // one is switched on again after the landing.
        previous->ActiveBoundary(false);
        previous->FallGroundTiles(from, false);
    }
    area->ActiveBoundary(false);
    // Made ready round the landing point before the jump, so that the tiles can rise from there
    // when the hero touches down.
    area->PrepareForRasingGroundTiles(entry);

    // A jump of 24 units rises 12 and takes 2 seconds, and one of 12 units rises 6 and takes 1.
    const float power = glm::distance(from, entry) * kJumpHeightPerLength;
    hero->AnimController()->SpecialAct("roll", nullptr, nullptr, nullptr);
    const Tween jump = Tweens::Jump(hero->Owner(), entry, power, power / kJumpHeightPerSecond)
                           .SetEase(BattleAssets::Instance().throwCurve)
                           .OnUpdate([hero, entry] { hero->LookAtTarget(entry); });
    hero->startPosition = entry;
    // Ends when the tween stops or the hero is on the spot, whichever comes first, so a tween that
    // is cut short does not block the area.
    co_await While([=] { return jump.IsRunning() && hero->Owner().Position() != entry; });

    area->RaiseGroundTiless(hero->Owner().Position());
    area->ActiveBoundary(true);
    AudioManager::Instance()->PlaySFX(SfxIDs::BLAST_01);
}

void BattleManager::OfferStarterPowerUp() {
    // A test at level 5 offers five picks and sets the record to level 4. It takes precedence over
    // noStarterPowerUp.
    if (const int level = TestPlayerLevel(); level > 0) {
        ShowPanelSelectPowerUp(level);
        Player()->record.level = level - 1;
    } else if (!noStarterPowerUp) {
        ShowPanelSelectPowerUp(1);
    }
}

Routine BattleManager::IELeaveArea() {
    // Leaves the state Run before anything else, so the battle no longer counts as running while
    // loot, picks and the way out take their time.
    SetState(BattleState::Idle);
    co_await Seconds(kLeavingPause);
    // The loot has to arrive before the hero moves off, so that its gains still count for this
    // area.
    co_await IEForceCollectingLoots();
    co_await IEPostAreaLevelUp([](int levels) { BattleScreens::Current().ShowPanelSelectAbility(levels); });

    const Ref<PlayerController> hero = Player();
    const Ref<AreaManager> area = CurrentArea();
    CinemaCamera()->SetState(CameraState::Transit);
    FadeMusic(MUSIC_VOL_MIN, kMusicFade);
    hero->LockControl(true);
    // Raised by the hero when the way out is finished. Both branches wait for it before they give
    // control back.
    const Signal gone;
    if (BattleMap::Instance()->GetAreaTransition() == AreaTransition::TeleportToNextArea) {
        // The ground falls away while the hero teleports, and the callback sends a ripple through
        // what is there.
        area->FallGroundTiles(hero->Owner().Position(), true);
        hero->TeleportOut(Bind(area, [=] { area->WaveGroundTiles(hero->Owner().Position(), kTeleportRipple); }),
                          gone.Raiser());
        co_await gone;
        hero->LockControl(false);
        BattleScreens::Current().FadeIn(kTeleportOutFade);
        // Waits out the fade, so that the next area starts opening behind a dark screen.
        co_await Seconds(kTeleportOutFade);
    } else {
        // Here the hero walks to the edge, and the jump itself belongs to the next area's
        // entrance.
        hero->AutoMoveTo(area->JumpOutPosition(), kWalkOutSpeed, gone.Raiser());
        co_await gone;
        hero->LockControl(false);
    }
    FadeMusic(MUSIC_VOL_MAX, kMusicFade);
}

// The results

void BattleManager::RecordRun(bool victory) {
    BattleStatistics& stats = *m_BattleStats;
    // Cheats lengthen the recorded time: 100 seconds become 200 when enemies die by themselves, or
    // 150 with one-hit kills. With both on, only the first applies. The changed time is also what
    // the events below and ReportScore use.
    if (GameSettings::Cheat().enemyAutoDie) {
        stats.elapsedTime *= 2;
    } else if (GameSettings::Cheat().oneHitKill) {
        stats.elapsedTime *= 1.5f;
    }

    const int deaths = Player()->record.deathCount;
    // After a defeat the wave being fought does not count: falling in the wave with index 3
    // records 2, and falling in the very first records -1.
    const int lastCompletedWave = victory ? stats.lastWaveIndex : stats.lastWaveIndex - 1;
    m_CurMapData->SaveRecord(stats.lastAreaIndex, lastCompletedWave, deaths, m_HardMode,
                             Math::TruncToInt(stats.elapsedTime), stylist.highestType,
                             static_cast<float>(stylist.highestPoint));
    if (victory) {
        QBackendAnalytics::LogEvent(EVENT_MAP_COMPLETED, PARAM_MAP_ID, MapLabel());
        QBackendAnalytics::LogEvent(Format(EVENT_MAP_X_COMPLETED, stats.mapId), PARAM_TIME,
                                    Math::RoundToInt(stats.elapsedTime));
        // Full stars mean a win without a single death.
        if (deaths == 0) QBackendAnalytics::LogEvent(EVENT_MAP_COMPLETED_FULL_STARS, PARAM_MAP_ID, MapLabel());
    } else {
        // The area is reported counting from 1, so index 3 is sent as "4".
        QBackendAnalytics::LogEvent(EVENT_MAP_DEFEATED, PARAM_MAP_ID, MapLabel());
        QBackendAnalytics::LogEvent(Format(EVENT_MAP_X_DEFEATED, stats.mapId), PARAM_AREA_ID,
                                    std::to_string(stats.lastAreaIndex + 1));
    }
}

// On the first map this amount takes the place of what the run gathered and is not added to it. A
// defeat there pays the usual sum.
int BattleManager::EarnedPlayerExp(bool victory) const {
    // The first win always brings the second level, which opens the home screen's pages.
    if (victory && m_BattleStats->mapId == kFirstMap) return LogicAPI::GetRequiredExp(1);
    return Battle::EarnedPlayerExp(victory);
}

void BattleManager::AfterGainsCollected() {
    BattleStatistics& stats = *m_BattleStats;
    // With 80 enemies planned and 60 killed the progress is 75 percent. A run without planned
    // enemies counts as 0, which avoids the division by zero.
    const auto planned = static_cast<float>(stats.GetCurTotalEnemies());
    const auto killed = static_cast<float>(stats.GetRealTotalEnemiesDied());
    const float progress = planned > 0 ? Math::Round(100 * killed / planned) : 0;
    stats.timeGift = GameData::Instance()->TimeChestsGroup().ActiveRandomTimeGift(progress, stats.mapId);
    // Read after RecordRun, which has handed this run's time to the same map data.
    stats.hasNewRecord = m_CurMapData->hasNewBestTime;
}

void BattleManager::ReportScore(bool victory) {
    // The score is the time in whole seconds, which says nothing about a lost run. Each difficulty
    // has its own leaderboard.
    if (!victory) return;
    const Shared<MapDefinition> map = m_CurMapData->Definition();
    GameServices::ReportScore(Math::TruncToInt(m_BattleStats->elapsedTime),
                              m_HardMode ? map->leaderboardHard : map->leaderboard);
}

}  // namespace BW::GamePlay
