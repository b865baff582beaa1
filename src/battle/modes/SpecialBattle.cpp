/*
 * Runs a special-mode battle as a chain of routines. IEInit sets up the plan and the hero and
 * launches IEProcessArea, which builds an area, places the hero, fights, and launches itself for
 * the next index until the last area leads to IEWin. The derived mode supplies rules, plan and
 * storage, so the flow branches on ModeRules and not on the mode. WriteCheckpoint fills the stored
 * pair, StoredCheckpoint reads it at the next start, and RecordRun empties it when the run is
 * over.
 */
#include "battle/modes/SpecialBattle.h"

#include "battle/camera/CameraFollowingRig.h"
#include "battle/flow/BattleScreens.h"
#include "battle/maps/AreaManager.h"
#include "battle/maps/BattleMap.h"
#include "battle/scenery/columns/ColumnsCreator.h"
#include "characters/hero/PlayerController.h"
#include "data/events/TaskEvents.h"
#include "data/ids/AnalyticsNames.h"
#include "data/ids/IDs.h"
#include "data/modes/AreaBuild.h"
#include "data/modes/SpecialModeGroup.h"
#include "data/progress/ProgressGroup.h"
#include "engine/math/Random.h"
#include "engine/navigation/Pathfinder.h"
#include "framework/events/EventDispatcher.h"
#include "framework/storage/PlayerPrefObject.h"
#include "services/analytics/QBackendAnalytics.h"
#include "services/analytics/QCrashReport.h"
#include "services/players/GameServices.h"

namespace BW::GamePlay {

namespace {

using namespace Constants;
using CameraState = CameraFollowingRig::State;

constexpr float kPlayerLevelsPerRunLevel = 2.5f;

/// The views that a run opens with: the four diagonals.
constexpr std::array kOpeningViews = {Direction::WestNorth, Direction::EastNorth, Direction::WestSouth,
                                      Direction::EastSouth};

/// Lives from which no life drops.
constexpr int kLivesWithoutLifeDrops = 2;

/// From the starter pick to the first power-up pick.
constexpr float kStarterPickGap = 1;
constexpr float kGapBetweenAreas = 1;

/// The first area whose start is reported to the boards.
constexpr int kFirstScoredArea = 2;

/// An area's score on the boards: ten for each area passed, and one for each wave.
int Score(int areaId, int wave) {
    return areaId * 10 + wave;
}

}  // namespace

void SpecialBattle::Describe(Fields<SpecialBattle>& fields) {
    fields.Base<Battle>();
}

int SpecialBattle::SpecialModeLevel(int playerLevel) {
    // Level 12 gives 4.8 and so 4; level 1 gives 0.4, which is raised to 1. The fraction is cut
    // off, not rounded.
    return Math::TruncToInt(std::max(static_cast<float>(playerLevel) / kPlayerLevelsPerRunLevel, 1.0f));
}

bool SpecialBattle::CanResume(const SpecialModeBuild& plan, const BattleStatistics& checkpoint) {
    // For a plan of 10 areas, indices 2 to 9 can be resumed. The upper bound matters because the
    // plan is new at each start and the stored index must exist in it.
    return checkpoint.lastAreaIndex >= MIN_AREA_FOR_CACHING && checkpoint.lastAreaIndex < plan.areasBuild.Count();
}

bool SpecialBattle::CanDropLife() {
    const float chance = ModeRules().lifeChance;
    // The chance is tested first, so a mode with 0 neither looks at the hero nor uses up a random
    // number.
    return chance > 0 && Player()->GetLives() < kLivesWithoutLifeDrops && Random::Range(0.0f, 100.0f) < chance;
}

void SpecialBattle::OnPlayerStateChanged(int state) {
    Battle::OnPlayerStateChanged(state);
    if (state == PlayerState::DEAD)
        QBackendAnalytics::LogEvent(ModeRules().heroDiedEvent, PARAM_AREA_ID,
                                    std::to_string(m_BattleStats->CurAreaStats()->areaId));
}

// The start

Routine SpecialBattle::IEInit() {
    ClearForNewRun();
    const int level = SpecialModeLevel(GameData::Instance()->ProgressGroup().PlayerLevel());
    // BeginRun has to come before lastAreaIndex is read below: that index tells a resumed run from
    // a fresh one and names the area to begin with.
    BeginRun(PlanRun(level, StoredCheckpoint()));

    // The stored records are never the live ones, so a run resumed twice starts twice from the same state.
    const bool resumed = m_BattleStats->lastAreaIndex >= MIN_AREA_FOR_CACHING;
    InitPlayer({}, false, resumed ? DeepCopy(SavedHero().Value()) : FreshHero());
    // Makes the first area of this run bring the hero in by teleport, also when the run resumes at
    // a late area.
    m_HeroPlaced = false;

    QBackendAnalytics::LogEvent(ModeRules().startedEvent);
    QCrashReport::SetCustomKey("map", ModeRules().mapLabel);
    CinemaCamera()->SetState(CameraState::Transit);
    CinemaCamera()->TransposeCamera(kOpeningViews[Random::Range(0, static_cast<int>(kOpeningViews.size()))]);
    // Started, not awaited, so the first area is prepared while the battle is being revealed.
    StartRoutine(IEProcessArea(m_BattleStats->lastAreaIndex));
    co_await IERevealBattle();
}

Shared<BattleStatistics> SpecialBattle::StoredCheckpoint() const {
    // Null makes PlanRun build a fresh run, so a checkpoint counts only when both halves can be
    // used.
    const Shared<BattleStatistics>& stats = SavedStats().Value();
    // An unreadable hero reads as the all-zero record, which no run past its first areas has.
    if (!stats || SavedHero().ToString() == HeroRecord{}.Write().Dump()) return nullptr;
    return stats;
}

// An area

Routine SpecialBattle::IEProcessArea(int areaIndex) {
    BeginArea(areaIndex);
    const int areaId = m_BattleStats->CurAreaStats()->areaId;
    if (ModeRules().countsAreas && areaId >= kFirstScoredArea)
        GameServices::ReportScore(Score(areaId, areaIndex), ModeRules().leaderboard);

    // The map must have rebuilt its ground first: the scenery, the hero's position and the path
    // grid are all taken from the current area.
    co_await BattleMap::Instance()->ActiveArea(areaIndex);
    ApplyGraphicsLimits();
    CentreScenery();
    // Written before the hero is placed and the fight begins, so a resumed run repeats this area
    // from its start. The first one is written at index 3, the fourth area.
    if (areaIndex > MIN_AREA_FOR_CACHING) WriteCheckpoint();
    co_await IEPlaceHero();

    StartFighting();
    co_await Seconds(BATTLE_START_COUNTDOWN);
    if (ModeRules().fitsPathGrid) FitPathGrid();
    co_await WhileMapHeld();
    // A resumed run begins at a later index and so gets no starter picks.
    if (areaIndex == 0) co_await IEOfferStarterPicks();
    co_await IEFightArea(ModeRules().waves);

    if (IsLastArea()) {
        co_await IEWin();
    } else {
        co_await IELeaveArea();
        // The next area runs as a routine of its own, so this one can end instead of staying
        // suspended beneath all the later ones.
        StartRoutine(IEProcessArea(areaIndex + 1));
    }
    CountAreaCleared();
}

void SpecialBattle::CentreScenery() {
    // The arena moves with the hero, and the scenery would swing about if it followed.
    if (std::exchange(m_MovedBg, true)) return;
    m_ColumnsCreator->SetCenterPosition(CurrentArea()->CenterWorldPos());
}

void SpecialBattle::WriteCheckpoint() {
    // Copies, so that the stored state stays as it is while the run goes on.
    SavedStats().SetValue(MakeShared<BattleStatistics>(DeepCopy(*m_BattleStats)));
    // Stored together with the statistics, since StoredCheckpoint rejects one without the other.
    SavedHero().SetValue(DeepCopy(Player()->record));
}

Routine SpecialBattle::IEPlaceHero() {
    // Later areas are built where the hero stands.
    if (std::exchange(m_HeroPlaced, true)) {
        // The hero is already in the arena, so only the start position is updated and no teleport
        // is played.
        Player()->startPosition = CurrentArea()->GetRandomHeroTeleportInPosition();
        co_return;
    }
    co_await IETeleportPlayerIn();
}

void SpecialBattle::FitPathGrid() {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    // front() below needs at least one graph.
    if (!pathfinder || pathfinder->Graphs().empty()) return;
    const Ref<AreaManager> area = CurrentArea();
    const Vec3 size = area->TopRight() - area->BotLeft();
    GridGraph& graph = pathfinder->Graphs().front();
    graph.SetCenter(area->CenterWorldPos());
    // Rounded up so that the grid is not smaller than the area: 20.3 by 15 becomes 21 by 15. The
    // scan follows once centre and size are both set.
    graph.SetDimensions(Math::CeilToInt(size.x), Math::CeilToInt(size.z), 1);
    pathfinder->Scan();
}

Routine SpecialBattle::IEOfferStarterPicks() {
    BattleScreens::Current().ShowStarterPick();
    co_await While([] { return BattleScreens::Current().IsStarterPickDisplayed(); });
    co_await Seconds(kStarterPickGap);
    // Offers one power-up. This routine waits for the starter pick to close, but does not await
    // this panel.
    ShowPanelSelectPowerUp(1);
}

Routine SpecialBattle::IELeaveArea() {
    SetState(BattleState::Idle);
    ForceCollectingLoots();
    if (m_LevelUpType == LevelUpType::PostAreaLevelUp) {
        co_await IEPostAreaLevelUp([this](int levels) { ShowPanelSelectPowerUp(levels); });
        // Set again after the level-up picks, before the pause that leads to the next area.
        CinemaCamera()->SetState(CameraState::Transit);
    }
    co_await Seconds(kGapBetweenAreas);
}

void SpecialBattle::CountAreaCleared() {
    if (ModeRules().countsAreas) EventDispatcher::Raise(TaskReportedEvent(IDs::TASK_CLEAR_AREAS, 0, 1));
}

// The results

void SpecialBattle::RecordRun(bool victory) {
    // A finished run must not be resumed, so both halves of the checkpoint are emptied, after a
    // victory as after a defeat.
    SavedStats().SetValue(nullptr);
    SavedHero().SetValue({});

    const BattleStatistics& stats = *m_BattleStats;
    const int areaId = stats.CurAreaStats()->areaId;
    // Only cleared areas count: falling in area 5 records 4, winning there records 5.
    Group().SaveRecord(victory ? areaId : areaId - 1, Player()->record.deathCount, stats.GetRealTotalEnemiesDied(),
                       stylist.highestType, static_cast<float>(stylist.highestPoint));
    if (victory) {
        QBackendAnalytics::LogEvent(ModeRules().completedEvent, PARAM_TIME, Math::RoundToInt(stats.elapsedTime));
    } else {
        QBackendAnalytics::LogEvent(ModeRules().defeatedEvent, PARAM_AREA_ID, std::to_string(areaId));
    }
}

void SpecialBattle::AfterGainsCollected() {
    m_BattleStats->hasNewRecord = Group().hasNewRecord;
}

void SpecialBattle::ReportScore(bool victory) {
    // In area 5 at wave index 3 the score is 53, or 54 after a victory.
    const int score = Score(m_BattleStats->CurAreaStats()->areaId, m_BattleStats->CurWaveStats()->index);
    GameServices::ReportScore(victory ? score + 1 : score, ModeRules().leaderboard);
}

}  // namespace BW::GamePlay
