#include "fuzz/Readers.h"

#include <cstdio>
#include <cstdlib>

#include "battle/modes/SpecialBattle.h"
#include "data/GameData.h"
#include "data/config/RemoteConfig.h"
#include "data/definitions/DataCollection.h"
#include "data/modes/BossRushModeBuild.h"
#include "data/modes/EndlessModeBuild.h"
#include "data/powerups/MinorPowerUpDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/runs/BattleStatistics.h"
#include "data/runs/HeroRecord.h"
#include "data/save/DataSaverContainer.h"
#include "engine/Runtime.h"
#include "engine/core/Faults.h"
#include "engine/core/KeptState.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SimulatedDevice.h"
#include "framework/storage/PlayerPrefObject.h"
#include "services/QBackendManager.h"
#include "services/local/LocalRemote.h"
#include "services/remote/QBackendRemote.h"

namespace BW::Fuzz {

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;
/// The local services answer each request on the next frame, and the remote configuration takes a few of them.
constexpr int kMostFramesForServices = 60;
/// As a saved game first runs: its timers and counters take their first steps on what was read.
constexpr int kFramesAfterLoading = 2;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Runtime::Step(kFrame);
}

/// The device of every input, and the content that they all share, made once. No reader changes the definitions,
/// so they outlast the runs; the save, the preferences and the services are made afresh for each input.
void Prepare() {
    static const bool prepared = [] {
        Log::SetEcho(false);
        static const SimulatedDevice device;
        DataCollection::Instance();
        KeepPerRunStateMadeSoFar();
        return true;
    }();
    (void)prepared;
}

/// Ends the run, and leaves the device as it was before the input: an empty data folder, and the clocks at their
/// start.
void Forget() {
    Runtime::Shutdown();
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::directory_iterator(Files::DataFolder(), ignored))
        fs::remove_all(entry.path(), ignored);
    Clock::UseVirtual(DateTime(2026, 3, 4, 10, 0, 0));
}

GameData& LoadGame() {
    SceneObject::Create("GameData")->AddComponent<GameData>()->Init();
    RunFrames(kFramesAfterLoading);
    return *GameData::Instance();
}

/// Quits as a player would, which saves, and starts again on what was stored.
GameData& QuitAndLoadGame() {
    Runtime::Quit();
    return LoadGame();
}

void FetchRemoteConfig() {
    const auto answered = MakeShared<bool>(false);
    QBackendManager::Init([answered](bool) {
        QBackendRemote::Initialize(RemoteConfig::defaultRemoteConfig(), [answered](bool fetched) {
            *answered = true;
            if (fetched) RemoteConfig::SaveLastRemoteConfig();
        });
    });
    for (int left = kMostFramesForServices; left > 0 && !*answered; --left) RunFrames(1);
}

void ReadEveryRemoteValue() {
    for (int key = 0; key <= static_cast<int>(RemoteConfig::Config::IN_APP_UPDATE); ++key) {
        const auto config = static_cast<RemoteConfig::Config>(key);
        RemoteConfig::GetString(config);
        RemoteConfig::GetBool(config);
        RemoteConfig::GetInt(config);
    }
    RemoteConfig::IsTester();
}

/// The checkpoints of a middling player, whose runs have some areas to resume in.
constexpr int kPlayerLevel = 20;

/// The resumed hero takes up each power-up again, stacking it from nothing.
void StackPowerUps(const HeroRecord& hero) {
    const DataCollection& data = DataCollection::Instance();
    for (const auto& [id, stack] : hero.passives) {
        if (const auto powerUp = data.GetPowerUp(id)) powerUp->GetModsBonus(0, stack);
    }
    for (const auto& [id, stack] : hero.passivesMinor) {
        if (const auto minor = data.GetPowerUpMinor(id)) minor->GetModsBonus(0, stack);
    }
}

/// What a special mode makes of its checkpoint when a run starts; and, once it has written its next one, what the run
/// after makes of that.
template <class Build>
void ResumeFrom(const char* statsKey, const char* heroKey, const Build& plan) {
    for (int run = 0; run < 2; ++run) {
        GameData::StoredStatistics stats(statsKey);
        GameData::StoredHero hero(heroKey);
        const Shared<BattleStatistics>& stored = stats.Value();
        if (!stored || !SpecialBattle::CanResume(plan, *stored)) return;
        const BattleStatistics resumed(*stored, plan);
        resumed.CurAreaStats();
        resumed.CountAreasCompleted();
        resumed.GetCurTotalEnemiesDied();
        StackPowerUps(hero.Value());
        stats.SetValue(MakeShared<BattleStatistics>(DeepCopy(resumed)));
        hero.SetValue(DeepCopy(hero.Value()));
    }
}

/// The plans of the runs depend on the content alone, so every input shares them.
template <class Build>
const Build& PlanOfMiddlingPlayer() {
    static const Build plan = [] {
        Build build;
        const int level = SpecialBattle::SpecialModeLevel(kPlayerLevel);
        if constexpr (std::is_same_v<Build, EndlessModeBuild>) {
            build.Init(level, level);
        } else {
            build.Init(level);
        }
        return build;
    }();
    return plan;
}

/// The first line is the record of the run, the rest the hero's.
void ReadCheckpoints(std::string_view input) {
    const size_t split = std::min(input.find('\n'), input.size());
    const std::string_view stats = input.substr(0, split);
    const std::string_view hero = input.substr(std::min(split + 1, input.size()));

    Preferences::SetString("LastEndlessBattleStatsJson", stats);
    Preferences::SetString("LastHeroProfileJson", hero);
    ResumeFrom("LastEndlessBattleStatsJson", "LastHeroProfileJson", PlanOfMiddlingPlayer<EndlessModeBuild>());

    Preferences::SetString("LastBossRushBattleStatsJson", stats);
    Preferences::SetString("LastBossRushHeroProfileJson", hero);
    ResumeFrom("LastBossRushBattleStatsJson", "LastBossRushHeroProfileJson", PlanOfMiddlingPlayer<BossRushModeBuild>());
}

void FeedReader(std::string_view reader, std::string_view input) {
    if (reader == "save") {
        DataSaverContainer::SetData("game", input);
        LoadGame();
        QuitAndLoadGame();
    } else if (reader == "import") {
        LoadGame().Import(input);
        QuitAndLoadGame();
    } else if (reader == "cloud") {
        LoadGame().ImportCloudData(input);
        QuitAndLoadGame();
    } else if (reader == "checkpoint") {
        ReadCheckpoints(input);
    } else if (reader == "remote") {
        Files::Write(Files::DataFolder() / LocalRemote::kFileName, input);
        FetchRemoteConfig();
        ReadEveryRemoteValue();
        // The next start begins on what this one kept.
        Runtime::Quit();
        FetchRemoteConfig();
        ReadEveryRemoteValue();
    } else {
        std::fprintf(stderr, "No reader is called %.*s\n", static_cast<int>(reader.size()), reader.data());
        std::abort();
    }
}

}  // namespace

List<std::string> Feed(std::string_view reader, std::string_view input) {
    Prepare();
    FeedReader(reader, input);
    Forget();
    return Faults::Take();
}

}  // namespace BW::Fuzz
