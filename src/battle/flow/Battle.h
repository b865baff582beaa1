#pragma once

#include "battle/loot/LootType.h"
#include "data/ids/BattleMode.h"
#include "data/ids/BattleState.h"
#include "data/runs/BattleStatistics.h"
#include "data/runs/HeroRecord.h"
#include "data/runs/StylistStats.h"
#include "engine/animation/Tween.h"

namespace Orvik::Components {
class ColumnsCreator;
}

namespace BW::Data {
class EnemyData;
struct EnemyDefinition;
}  // namespace BW::Data

namespace BW::GamePlay {

class AreaManager;
class CameraFollowingRig;
class EnemyController;
class Loot;
class PlayerController;
struct CardPrize;

/// Also known as EnemyController::Settings.
struct EnemySettings;

/// The controller of a battle scene: its state, the run's record, the hero's deaths, waves, drops and results.
/// A mode derives from it, and says how a run starts and how one area leads to the next.
class Battle : public Component {
public:
    /// How battle experience turns into levels.
    enum class LevelUpType {
        AutoLevelUp,      ///< At the kill.
        DropLevelUp,      ///< When its loot is picked up.
        PostAreaLevelUp,  ///< After the area.
    };

    static constexpr float MUSIC_VOL_MAX = 0.5f;
    static constexpr float MUSIC_VOL_MIN = 0.1f;

    /// Seconds from the hero's arrival in an area to the first spawn.
    static constexpr float BATTLE_START_COUNTDOWN = 2;

    static void Describe(Fields<Battle>& fields);

    /// Empty when the scene has none.
    static Ref<Battle> Instance();

    virtual BattleMode Mode() const = 0;

    /// Whether this map was completed before, in this difficulty.
    virtual bool Replaying() const { return false; }

    /// The share of style points that is added shortly after a kill.
    virtual float StylistBonusScoreRatio() const { return 0; }

    /// Empty before Init.
    const Shared<BattleStatistics>& BattleStats() const { return m_BattleStats; }
    BattleState CurState() const { return m_CurState; }
    bool IsRunning() const { return m_CurState == BattleState::Run; }
    /// The player experience that the end of this run pays, which the results show.
    virtual int EarnedPlayerExp(bool victory) const { return m_BattleStats->GetPlayerExp(victory); }
    void SetState(BattleState state);

    static Ref<PlayerController> Player();
    static Ref<CameraFollowingRig> CinemaCamera();
    /// The record of the area being fought; empty outside a battle and before its record is made.
    static Shared<AreaStatistics> CurrentAreaStats();

    // The course of a run

    /// Starts the battle, behind the loading screen.
    virtual void Init();

    /// Starts it again in the same scene.
    virtual void Replay();

    /// Goes on after a defeat, with one more life.
    virtual void Revive();
    virtual void ShowPanelSelectPowerUp(int levels);

    void InitPlayer(Vec3 position, bool respawn, const HeroRecord& record = {});
    Routine IERespawnPlayer();

    /// Stores the run's record and gains, and reports its scores.
    void SaveResults(bool victory);

    // Pauses

    /// Stops game time, and lowers the sound.
    void Pause(bool paused);

    /// Eases the time scale to 0 or 1; the whole way takes `duration` real seconds. When it is there already,
    /// `onComplete` is not called.
    void PauseSmooth(float duration, bool paused, Action<> onComplete = nullptr);

    /// Holds the waves, and the end of the area.
    void PauseAreaProcess(bool paused) { m_PauseAreaProcess = paused; }

    /// Holds an area between the steps of its opening, and before each spawn.
    void PauseMapProcess(bool paused) { m_PauseMapProcess = paused; }
    bool IsMapProcessPaused() const { return m_PauseMapProcess; }

    // Enemies

    Ref<EnemyController> SpawnEnemy(const EnemyDefinition& definition, int level, Vec3 position, bool standalone);
    Shared<EnemySettings> CreateEnemySettings(const EnemyDefinition& definition, int level) const;

    /// One that counts for no wave and drops nothing. Without `data`, any kind that the area knows.
    Ref<EnemyController> SpawnStandaloneEnemy(Ref<EnemyData> data, bool outsideCamera);
    Ref<EnemyController> SpawnStandaloneEnemy(Ref<EnemyData> data, Vec3 position);
    Ref<EnemyController> SpawnEnemyInArea(int waveIndex, int enemyIndex, Vec3 position);
    Ref<EnemyData> GetEnemyData(int waveIndex, int enemyIndex) const;
    void SpawnTraps();

    /// The enemies that stand in an area from its start.
    Routine IESpawnImposters();

    /// For every hit that an enemy takes.
    void HitEnemy(float spawnPt, bool dead) { stylist.HitEnemy(spawnPt, dead, StylistBonusScoreRatio()); }
    void CountEnemyDied(Ref<EnemyController> enemy);

    // Loot

    void DropLoot(Ref<EnemyController> enemy);
    void Collect(LootType type, float value);
    void Collect(const List<CardPrize>& cards);

    /// Makes all loot fly to the hero, but for secrets, which vanish. The routine waits until it has arrived.
    void ForceCollectingLoots() { PullLoots(); }
    Routine IEForceCollectingLoots();

    // Adverts allowed in one battle.
    int AdLimitGetExtra() const;
    int AdLimitReRoll() const;

    // For developers

    /// Kills every enemy, and counts those of the area that are still to come as dead.
    void ClearAreaImmediately();
    void KillPlayer();
    void KillRandomEnemy();

    /// Switches every enemy's path finding.
    void ActiveEnemies(bool active);
    void CheatLevel(int levels);

    StylistStats stylist;

    // The frames so far that ran at fewer than 50, and at fewer than 40, frames a second.
    int disableLandscapeThreshold = 0;
    int disableShadowThreshold = 0;

    // The tutorials' switches. The two for enemies count only while `inTutorialId` is above 0.
    int inTutorialId = 0;
    bool enemyNoMove = false;
    bool enemyNoAttack = false;
    bool noStarterPowerUp = false;

protected:
    /// Where the modes' wave loops differ.
    struct WaveRules {
        /// When the path grid is scanned a second time. Unless never, it is also scanned before the first wave.
        enum class Rescan { Never, AfterFirstWaveSpawned, BeforeSecondWave };

        Rescan rescan = Rescan::BeforeSecondWave;

        /// The longest pause after a wave, for each enemy that is then alive.
        float secondsPerEnemy = 1;
    };

    /// Seconds from the last blow to the results.
    static constexpr float kEndDuration = 3;

    /// More slow frames than this switch a part of the picture off.
    static constexpr int kSlowFramesTolerated = 300;

    // What each mode decides

    /// Makes the run's record, places the hero and starts the first area.
    virtual Routine IEInit() = 0;
    virtual bool CanDropLife() = 0;
    virtual void OnPlayerStateChanged(int state);
    virtual void AfterSpawnPlayer() {}
    virtual Routine IEEndGame(float duration);

    // The mode's shares of SaveResults: before the gains are collected, after that, and after the save.
    virtual void RecordRun(bool victory) = 0;
    virtual void AfterGainsCollected() {}
    virtual void ReportScore(bool victory) = 0;

    // The steps of IEInit, in order

    void ClearForNewRun();

    /// Takes the record, and starts the style meter, the theme and the drops afresh.
    void BeginRun(Shared<BattleStatistics> stats);
    Routine IERevealBattle();

    // The steps of an area, in order

    void BeginArea(int areaIndex);

    /// Switches off what the device has proved too slow for.
    void ApplyGraphicsLimits();

    /// Drops the hero on a random entry point, around which the ground then rises. Ends when the hero stands.
    Routine IETeleportPlayerIn();

    /// The battle view, the state Run, a full magazine, the banner and the music.
    void StartFighting();
    Wait WhileMapHeld() const;

    /// Traps, imposters and waves. Ends when the area is cleared.
    Routine IEFightArea(WaveRules rules);
    bool IsLastArea() const;
    Routine IEWin();

    /// Does nothing unless levels are gained after the area.
    Routine IEPostAreaLevelUp(Action<int> showPick);

    static Ref<AreaManager> CurrentArea();
    static void FadeMusic(float volume, float duration);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Shared<BattleStatistics> m_BattleStats;
    LevelUpType m_LevelUpType = LevelUpType::DropLevelUp;

    /// The scenery round the arena.
    Ref<ColumnsCreator> m_ColumnsCreator;

private:
    void ShowLandscape();
    void CountSlowFrame();

    Wait WhileAreaHeld() const;
    Routine IESpawnWave(int waveIndex);
    Routine IESpawnThroughPortal(int waveIndex, int enemyIndex, Vec3 position);
    Routine IEPauseAfterWave(int waveIndex, float secondsPerEnemy);
    Routine IEWaitForAreaCleared();
    void WriteOffUnspawnedEnemies();

    void SpawnSecretInArea();
    void SpawnChestDropInArea();
    bool IsPickupDue(int planned, int placed) const;
    void GiveBattleExp(float exp, const Vec3& position);
    List<Ref<Loot>> PullLoots();
    Routine IEOfferAfter(float delay, Action<> offer);
    Routine IEAutoLevelUp(int levels);

    void CollectGains(bool victory);

    BattleState m_CurState = BattleState::None;
    bool m_PauseAreaProcess = false;
    bool m_PauseMapProcess = false;
    bool m_ClearAreaImmediately = false;
    bool m_ForceCollectingLoots = false;

    // Earned, but too little to drop yet.
    float m_DroppedCoinCache = 0;
    float m_DroppedGemCache = 0;

    // Placed in this area.
    int m_SecretsSpawned = 0;
    int m_ChestDropSpawned = 0;
    Tween m_TimeScaleTweener;
};

}  // namespace BW::GamePlay
