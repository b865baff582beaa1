// The battle's state, its pauses, and the hero's comings and goings.
#include "battle/flow/Battle.h"

#include "battle/camera/CameraFollowingRig.h"
#include "battle/flow/BattleScreens.h"
#include "battle/hub/PoolsManager.h"
#include "battle/maps/AreaManager.h"
#include "battle/maps/BattleMap.h"
#include "battle/scenery/ThemeSetting.h"
#include "battle/scenery/columns/ColumnsCreator.h"
#include "characters/BattleAssets.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"
#include "data/GameData.h"
#include "data/config/RemoteConfig.h"
#include "data/definitions/DataCollection.h"
#include "data/events/BattleEvents.h"
#include "data/progress/CharactersGroup.h"
#include "data/progress/ProgressGroup.h"
#include "data/settings/GameSettings.h"
#include "engine/math/Random.h"
#include "engine/scene/Singleton.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"
#include "framework/events/EventDispatcher.h"
#include "framework/meters/Benchmark.h"

namespace BW::GamePlay {

namespace {

// Below 50 frames per second a frame counts against the landscape, and below 40 against the
// shadows as well.
constexpr int kLandscapeFrameRate = 50;
constexpr int kShadowFrameRate = 40;
// The counters stop here, however long a device stays slow.
constexpr int kMostSlowFrames = 3000;

constexpr float kPausedVolume = 0.3f;
constexpr float kPauseFade = 1.5f;

constexpr float kDeathRipple = 10;
constexpr int kUnlimitedRerolls = 100;

/// Seconds from the start of a run to the battle showing from behind the loading screen.
constexpr float kRevealDelay = 0.15f;

// A respawn, in seconds: the body is gone for a while, a beacon stands where the hero comes back while the camera
// glides there, and the hero appears in a flash.
constexpr float kRespawnPause = 2;
constexpr float kBeaconTime = 1;
constexpr float kFlashTime = 0.5f;

// Heights above the respawn point.
constexpr float kBeaconHeight = 0.5f;
constexpr float kFlashHeight = 0.3f;
constexpr float kRespawnHeight = 0.15f;

/// Seconds for which a pick of power-ups keeps the hero from harm.
constexpr float kPickInvincibility = 1;

}  // namespace

void Battle::Describe(Fields<Battle>& fields) {
    fields.Add("m_LevelUpType", &Battle::m_LevelUpType);
    fields.Add("m_ColumnsCreator", &Battle::m_ColumnsCreator);
}

Ref<Battle> Battle::Instance() {
    return Singleton<Battle>::Get();
}

// Null only without the hub or when the hub has no hero; callers that may run outside a battle
// have to check.
Ref<PlayerController> Battle::Player() {
    const Ref<PoolsManager> pools = PoolsManager::Instance();
    return pools ? pools->PlayerCtrl() : nullptr;
}

Ref<CameraFollowingRig> Battle::CinemaCamera() {
    return CameraFollowingRig::Instance();
}

// Null before a run has its statistics, as well as without a battle.
Shared<AreaStatistics> Battle::CurrentAreaStats() {
    const Ref<Battle> battle = Instance();
    return battle && battle->BattleStats() ? battle->BattleStats()->CurAreaStats() : nullptr;
}

Ref<AreaManager> Battle::CurrentArea() {
    return BattleMap::Instance()->CurrentArea();
}

void Battle::OnCreate() {
    Singleton<Battle>::Claim(*this);
}

void Battle::OnStart() {
    GameSettings::Graphic().landscape.onUpdated.Add(this, &Battle::ShowLandscape);
}

void Battle::OnDestroy() {
    GameSettings::Graphic().landscape.onUpdated.RemoveAll(this);
}

void Battle::OnUpdate() {
    // A negative lastAreaIndex means there is no area to count for yet. Neither the clocks nor the
    // slow frames nor the stylist advance then, or while the battle is not running.
    if (!IsRunning() || m_BattleStats->lastAreaIndex < 0) return;
    m_BattleStats->CountTime(Time::Delta());
    m_BattleStats->CurAreaStats()->elapsedTime += Time::Delta();
    CountSlowFrame();
    stylist.Update(Time::Delta());
}

void Battle::SetState(BattleState state) {
    // Listeners hear only of real changes, and the new state is already in place when the event
    // reaches them.
    if (state == m_CurState) return;
    const BattleState previous = std::exchange(m_CurState, state);
    EventDispatcher::Raise(BattleStateChangedEvent(previous, state));
}

// Slow devices

void Battle::CountSlowFrame() {
    const int fps = Benchmark::Instance()->fps;
    // Zero is no reading; it would otherwise count as slow for both limits.
    if (fps == 0) return;
    // At 45 frames per second only this counter grows, at 30 both do. Neither goes down here, so
    // slow frames add up even when they are far apart.
    if (fps < kLandscapeFrameRate && disableLandscapeThreshold < kMostSlowFrames) ++disableLandscapeThreshold;
    if (fps < kShadowFrameRate && disableShadowThreshold < kMostSlowFrames) ++disableShadowThreshold;
}

void Battle::ApplyGraphicsLimits() {
    // Works through the player's settings, so whoever listens to them follows. It only switches
    // off: a setting the player has turned off stays off on a fast device too.
    if (disableLandscapeThreshold > kSlowFramesTolerated) GameSettings::Graphic().landscape.SetValue(false);
    if (disableShadowThreshold > kSlowFramesTolerated) GameSettings::Graphic().battleShadow.SetValue(false);
    ShowLandscape();
}

void Battle::ShowLandscape() {
    // The columns are hidden and not destroyed, so switching the setting on brings them back.
    m_ColumnsCreator->Owner().SetActive(GameSettings::Graphic().landscape.Value());
}

// Starting

void Battle::Init() {
    BattleScreens::Current().Init();
    BattleScreens::Current().ShowLoadingPanel();
    // A respawn or an ending that still waits from the last run would otherwise act on the new
    // one.
    StopAllRoutines();
    StartRoutine(IEInit());
}

// Like Init, but without the loading panel: the battle's panel is reset and shown at once.
void Battle::Replay() {
    BattleScreens::Current().InitGamePlayPanel();
    BattleScreens::Current().ShowGamePlayPanel();
    StopAllRoutines();
    StartRoutine(IEInit());
}

void Battle::ClearForNewRun() {
    PoolsManager::Instance()->ReleasePools_ForNewMap();
    SetState(BattleState::Idle);
}

void Battle::BeginRun(Shared<BattleStatistics> stats) {
    m_BattleStats = std::move(stats);
    // Replaced before its Init, so that nothing carries over from the last run.
    stylist = {};
    stylist.Init();
    ThemeSetting::Instance().SetTheme(ThemeSetting::CurTheme());
    m_DroppedCoinCache = m_DroppedGemCache = 0;
}

Routine Battle::IERevealBattle() {
    co_await Seconds(kRevealDelay);
    BattleScreens::Current().HideLoadingPanel();
    BattleScreens::Current().ShowGamePlayPanel();
}

// The hero

void Battle::InitPlayer(Vec3 position, bool respawn, const HeroRecord& record) {
    // Serves both the start and a respawn. The hero is made active and set up before the camera
    // turns to it, and the camera is left in its Start state.
    const Ref<PlayerController> hero = PoolsManager::Instance()->SpawnPlayer(position);
    // The pool may hand back the same hero. Without the removal, each respawn would add a handler,
    // and one death would start several respawns.
    hero->onStateChanged.Remove(this, &Battle::OnPlayerStateChanged);
    hero->onStateChanged.Add(this, &Battle::OnPlayerStateChanged);
    hero->Owner().SetActive(true);
    const int character = GameData::Instance()->CharactersGroup().GetCurCharacter()->Id();
    hero->Init(DataCollection::Instance().GetCharacter(character), m_BattleStats->heroLevelCap, respawn, record);
    CinemaCamera()->SetTarget(hero->Owner());
    CinemaCamera()->SetState(CameraFollowingRig::State::Start);
}

void Battle::OnPlayerStateChanged(int state) {
    // Death is the only change that matters here. With a life left the battle idles until the
    // respawn ends; without one it is a defeat, and the end of the game begins.
    if (state != PlayerState::DEAD) return;
    stylist.Reset();
    const bool hasLife = Player()->GetLives() > 0;
    SetState(hasLife ? BattleState::Idle : BattleState::Defeat);
    StartRoutine(hasLife ? IERespawnPlayer() : IEEndGame(kEndDuration));
    CurrentArea()->WaveGroundTiles(Player()->Owner().Position(), kDeathRipple);
}

// Takes 2 + 1 + 0.5 = 3.5 seconds from the death to the hero's return. The hero's object stays
// throughout; only its body is hidden, so it can be moved and measured in between.
Routine Battle::IERespawnPlayer() {
    const Ref<PoolsManager> pools = PoolsManager::Instance();
    const Ref<PlayerController> hero = Player();
    hero->SetActiveCharacterBody(false);
    co_await Seconds(kRespawnPause);

    const Vec3 point = hero->startPosition;
    const auto beacon = pools->SpawnFX(BattleAssets::Instance().fxPlayerRespawned, point + Math::kUp * kBeaconHeight);
    // The beacon goes back to the pool only once it has hidden itself, so Stop below can let it
    // fade out.
    beacon->onHidden = Bind(pools, [pools, beacon] { pools->ReleaseFX(beacon); });
    beacon->Scale(hero->GetCollider());
    beacon->Play(true);
    // Has to come before the hero is moved, as the pan starts from the place of death. It lasts as
    // long as the beacon, so both end together.
    CinemaCamera()->MoveTo(hero->Owner().Position(), point, kBeaconTime);
    hero->Owner().SetPosition(point);
    co_await Seconds(kBeaconTime);

    beacon->Stop();
    const auto flash = pools->SpawnInstantFX(BattleAssets::Instance().fxSpawningPlayer,
                                             hero->Owner().Position() + Math::kUp * kFlashHeight);
    if (flash) flash->Scale(hero->GetCollider());
    AudioManager::Instance()->PlaySFX(SfxIDs::PLAYER_REVIE);
    co_await Seconds(kFlashTime);

    hero->SetActiveCharacterBody(true);
    // A little above the ground, and marked as a respawn.
    InitPlayer(point + Math::kUp * kRespawnHeight, true);
    // Spawning the flash may give nothing, and after half a second it may be over. Only one that
    // still shows is tied to the hero, so that it moves along.
    if (flash && flash->Owner().IsActive()) flash->Owner().SetParent(hero->Owner());
    // Comes after InitPlayer, which has put the camera in its Start state.
    CinemaCamera()->SetState(CameraFollowingRig::State::Battle);
    // Ends the idling that began with the death, or the defeat in the case of a revival.
    SetState(BattleState::Run);
    AfterSpawnPlayer();
}

void Battle::Revive() {
    // A revival grants a life in the record and then goes the same way as a death with a life
    // left.
    ++Player()->record.bonusLive;
    BattleScreens::Current().ShowGamePlayPanel();
    StartRoutine(IERespawnPlayer());
}

void Battle::ShowPanelSelectPowerUp(int levels) {
    BattleScreens::Current().ShowPanelSelectAbility(levels);
    Player()->Invincible(kPickInvincibility);
}

// Pauses and sound

void Battle::Pause(bool paused) {
    AudioManager::Instance()->SetMasterVolume(paused ? kPausedVolume : 1, kPauseFade);
    // Time stops or resumes at once; only the volume fades.
    Time::SetScale(paused ? 0 : 1);
}

void Battle::PauseSmooth(float duration, bool paused, Action<> onComplete) {
    // Stops a change still under way, and the new one goes on from the scale it had reached.
    m_TimeScaleTweener.Kill();
    const float from = Time::Scale();
    const float to = paused ? 0 : 1;
    if (from == to) return;
    m_TimeScaleTweener = Tweens::Value(this, from, to, std::abs(to - from) * duration, &Time::SetScale)
                             .SetUnscaled()
                             .OnComplete(std::move(onComplete));
}

void Battle::FadeMusic(float volume, float duration) {
    AudioManager::Instance()->SetMusicVolume(volume, duration);
}

// Adverts

int Battle::AdLimitGetExtra() const {
    using enum RemoteConfig::Config;
    // Every mode but the campaign shares the special limit.
    return RemoteConfig::GetInt(Mode() == BattleMode::Campaign ? AD_LIMIT_GET_EXTRA : AD_LIMIT_GET_EXTRA_SPECIAL);
}

int Battle::AdLimitReRoll() const {
    using enum RemoteConfig::Config;
    // Comes before the mode is looked at, so it holds in all of them. The limit is still a number,
    // for callers that count down.
    if (GameData::Instance()->ProgressGroup().Vip3()) return kUnlimitedRerolls;
    return RemoteConfig::GetInt(Mode() == BattleMode::Campaign ? AD_LIMIT_REROLL : AD_LIMIT_REROLL_SPECIAL);
}

// For developers

void Battle::ClearAreaImmediately() {
    m_ClearAreaImmediately = true;
    for (const Ref<EnemyController>& enemy : PoolsManager::Instance()->GetActiveEnemies()) {
        // By its hit points: one from the pool still reads as dead while it appears.
        if (enemy->CurrentHP() > 0) enemy->Die();
    }
}

void Battle::KillPlayer() {
    Player()->Die();
}

void Battle::KillRandomEnemy() {
    List<Ref<EnemyController>> enemies = PoolsManager::Instance()->GetActiveEnemies(true);
    // Filters a local list, so the pool's own is untouched. Dying enemies and those switched off
    // are left out, or the pick might hit one that cannot die again.
    enemies.RemoveIf([](const Ref<EnemyController>& enemy) { return enemy->IsDead() || !enemy->Owner().IsActive(); });
    if (!enemies.empty()) enemies[Random::Range(0, enemies.Count())]->Die();
}

void Battle::ActiveEnemies(bool active) {
    for (const Ref<EnemyController>& enemy : PoolsManager::Instance()->GetActiveEnemies())
        enemy->ActivePathfinding(active);
}

void Battle::CheatLevel(int levels) {
    // Raises the level directly and offers picks for as many levels: 3 adds 3 and opens the panel
    // for 3.
    Player()->record.level += levels;
    ShowPanelSelectPowerUp(levels);
}

}  // namespace BW::GamePlay
