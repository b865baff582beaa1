#include "fuzz/Readers.h"

#include <cstdio>
#include <cstdlib>

#include "battle/modes/SpecialBattle.h"
#include "data/GameData.h"
#include "data/config/RemoteConfig.h"
#include "data/modes/BossRushModeBuild.h"
#include "data/modes/EndlessModeBuild.h"
#include "data/progress/ProgressGroup.h"
#include "data/runs/BattleStatistics.h"
#include "data/runs/HeroRecord.h"
#include "data/save/DataSaverContainer.h"
#include "data/timers/TimerTaskManager.h"
#include "engine/Runtime.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SimulatedDevice.h"
#include "framework/net/WebServices.h"
#include "framework/storage/PlayerPrefObject.h"
#include "localization/LocalizationsManager.h"
#include "services/QBackendManager.h"
#include "services/local/LocalRemote.h"
#include "services/remote/QBackendRemote.h"

namespace BW::Fuzz {

namespace {

constexpr double kFrame = 1.0 / 60;

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Runtime::Step(kFrame);
}

/// As the game starts: the save, the texts, and the services with the remote configuration.
void Launch() {
    // A malformed address fails at once, and never reaches the network.
    WebServices::Instance().timeServiceHost = "no such host";
    SceneObject::Create("GameData")->AddComponent<GameData>()->Init();
    LocalizationsManager::Init(LocalizationsManager::GetSystemLanguage());
    const auto ready = MakeShared<bool>(false);
    QBackendManager::Init([ready](bool) {
        QBackendRemote::Initialize(RemoteConfig::defaultRemoteConfig(), [ready](bool) { *ready = true; });
    });
    for (int left = 600; left > 0 && (!*ready || TimerTaskManager::Instance().FetchingTimeServer()); --left) {
        RunFrames(1);
    }
}

/// Plays on for a moment, quits as a player would, which saves, and loads what was stored.
void QuitAndLaunch() {
    RunFrames(30);
    GameData::Instance()->Save(true);
    Runtime::Quit();
    Launch();
    RunFrames(30);
}

void ReadEveryRemoteValue() {
    for (int key = 0; key <= static_cast<int>(RemoteConfig::Config::IN_APP_UPDATE); ++key) {
        const auto config = static_cast<RemoteConfig::Config>(key);
        RemoteConfig::GetString(config);
        RemoteConfig::GetBool(config);
        RemoteConfig::GetInt(config);
    }
    RemoteConfig::IsTester();
    RemoteConfig::SaveLastRemoteConfig();
}

/// What a special mode makes of its checkpoint when a run starts.
template <class Build>
void ResumeFrom(const GameData::StoredStatistics& stats, const GameData::StoredHero& hero, Build plan) {
    const Shared<BattleStatistics>& stored = stats.Value();
    if (!stored || !SpecialBattle::CanResume(plan, *stored)) return;
    const BattleStatistics resumed(*stored, plan);
    resumed.CurAreaStats();
    resumed.CountAreasCompleted();
    resumed.GetCurTotalEnemiesDied();
    DeepCopy(hero.Value()).Write().Dump();
}

void ReadCheckpoints() {
    GameData& game = *GameData::Instance();
    const int level = SpecialBattle::SpecialModeLevel(game.ProgressGroup().PlayerLevel());
    EndlessModeBuild endless;
    endless.Init(level, level);
    ResumeFrom(*game.lastEndlessBattleStats, *game.lastEndlessHeroProfile, endless);
    BossRushModeBuild bossRush;
    bossRush.Init(level);
    ResumeFrom(*game.lastBossRushBattleStats, *game.lastBossRushHeroProfile, bossRush);
}

/// The first line is the record of the run, the rest the hero's.
void StoreCheckpoints(std::string_view input) {
    const size_t split = std::min(input.find('\n'), input.size());
    const std::string_view stats = input.substr(0, split);
    const std::string_view hero = input.substr(std::min(split + 1, input.size()));
    for (const char* key : {"LastEndlessBattleStatsJson", "LastBossRushBattleStatsJson"}) {
        Preferences::SetString(key, stats);
    }
    for (const char* key : {"LastHeroProfileJson", "LastBossRushHeroProfileJson"}) Preferences::SetString(key, hero);
    Preferences::Flush();
}

void FeedReader(std::string_view reader, std::string_view input) {
    if (reader == "save") {
        DataSaverContainer::SetData("game", input);
        Launch();
    } else if (reader == "import") {
        Launch();
        GameData::Instance()->Import(input);
    } else if (reader == "cloud") {
        Launch();
        GameData::Instance()->ImportCloudData(input);
    } else if (reader == "checkpoint") {
        StoreCheckpoints(input);
        Launch();
        ReadCheckpoints();
    } else if (reader == "remote") {
        Files::Write(Files::DataFolder() / LocalRemote::kFileName, input);
        Launch();
        ReadEveryRemoteValue();
    } else {
        std::fprintf(stderr, "No reader is called %.*s\n", static_cast<int>(reader.size()), reader.data());
        std::abort();
    }
    QuitAndLaunch();
    if (reader == "checkpoint") ReadCheckpoints();
    if (reader == "remote") ReadEveryRemoteValue();
}

}  // namespace

List<std::string> Feed(std::string_view reader, std::string_view input) {
    Log::SetEcho(false);
    const SimulatedDevice device;
    FeedReader(reader, input);
    Runtime::Shutdown();
    return Faults::Take();
}

}  // namespace BW::Fuzz
