/*
 * Loads the game's data at the start of a run and again after each restart. A relaunch first ends
 * the old run by quitting or by killing it, then changes the clock or a data file where asked, and
 * ends in Launch, which the constructor uses too.
 */
#include "support/GameDataTest.h"

#include "data/config/RemoteConfig.h"
#include "data/save/DataSaverContainer.h"
#include "data/timers/TimerTaskManager.h"
#include "engine/Runtime.h"
#include "engine/platform/Clock.h"
#include "framework/net/WebServices.h"
#include "localization/LocalizationsManager.h"
#include "services/QBackendManager.h"
#include "services/players/GameServices.h"
#include "services/remote/QBackendRemote.h"

namespace BW {

GameDataTest::GameDataTest() {
    Launch();
}

void GameDataTest::Launch() {
    SetTimeServiceUp(m_TimeServiceUp);
    SceneObject::Create("GameData")->AddComponent<GameData>()->Init();
    LocalizationsManager::Init(LocalizationsManager::GetSystemLanguage());

    // Shared with the callbacks, so that one that arrives after this method has returned still
    // writes to live memory.
    const auto ready = MakeShared<bool>(false);
    QBackendManager::Init([ready](bool) {
        QBackendRemote::Initialize(RemoteConfig::defaultRemoteConfig(), [ready](bool) { *ready = true; });
    });
    EXPECT_TRUE(RunUntil([&] { return !TimerTaskManager::Instance().FetchingTimeServer() && *ready; }));
}

void GameDataTest::Relaunch(Away away) {
    QuitAndRestart();
    // The reboot falls a minute before the start: 3600 seconds away are 3540, the reboot, then 60.
    // With 30 seconds away it comes first, and all 30 follow.
    const double sinceBoot = away.reboot ? std::min(away.seconds, kMinute) : 0;
    Clock::Advance(away.seconds - sinceBoot);
    if (away.reboot) Clock::Reboot();
    Clock::Advance(sinceBoot);
    Launch();
}

void GameDataTest::KillAndRelaunch() {
    Restart();
    Launch();
}

void GameDataTest::RelaunchWithSave(std::string_view document) {
    // Stored before a kill, not a quit: the save that goes with a quit could overwrite this
    // document.
    DataSaverContainer::SetData("game", document);
    KillAndRelaunch();
}

void GameDataTest::RelaunchWithValues(const OrderedMap<std::string, std::string>& values) {
    List<KeyValue> entries;
    for (const auto& [key, text] : values) entries.push_back({.k = key, .v = text});
    RelaunchWithSave(ToJsonText(entries));
}

void GameDataTest::RelaunchWithData(std::string_view path, std::string rows) {
    QuitAndRestart();
    // Put after the restart, because a replaced file lasts for one run only.
    Assets::Put(path, std::move(rows));
    Launch();
}

void GameDataTest::PassTime(double seconds) {
    // 2.5 seconds become frames of 1, 1 and 0.5; zero or less runs none.
    for (; seconds > 0; seconds -= 1) Runtime::Step(std::min(seconds, 1.0));
}

void GameDataTest::ReachLevel(int level) {
    Progress().AddPlayerExp(ProgressGroup::GetTotalExpRequiredForNextLevel(level - 1) - Progress().PlayerExp());
}

void GameDataTest::SignIn() {
    GameServices::Init();
    EXPECT_TRUE(RunUntil(GameServices::IsInitialized));
}

void GameDataTest::SetTimeServiceUp(bool up) {
    // A malformed address fails on the next frame, and never touches the network.
    m_TimeServiceUp = up;
    WebServices::Instance().timeServiceHost = up ? "" : "no such host";
}

std::optional<std::string> GameDataTest::Stored(std::string_view key) {
    for (const KeyValue& entry : DataSaverContainer::GetAllDataKeyValues("game")) {
        if (entry.k == key) return entry.v;
    }
    return std::nullopt;
}

}  // namespace BW
