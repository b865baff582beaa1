/*
 * Reads and writes device preferences in two ways. Two values live in one shared object for the
 * run, and callers change them through the reference they get; the rest go to the store at each
 * call.
 */
#include "data/config/LocalSaver.h"

#include "engine/platform/Preferences.h"

namespace BW::Data {

namespace {

struct CachedValues {
    PlayerPrefBool fakeLeaderboard{"FakeLeaderboard", true};
    PlayerPrefDateTime lastTimeCheckUpdate{"LastTimeCheckUpdate", DateTime::MinValue()};
};

/// A preference that is read from the store at every use.
struct Switch {
    // Only a stored 1 means on; any other number reads as off. The default counts only while the
    // key has no value.
    bool IsOn() const { return Preferences::GetInt(key, onByDefault) == 1; }
    void Set(bool on) const { Preferences::SetInt(key, on); }

    std::string_view key;
    bool onByDefault;
};

// The strings are the stored keys. Changing one abandons what devices have saved under it and
// brings back its default.
constexpr Switch kEndlessTip{"ShowTipAboutResumeEndless", true};
constexpr Switch kBossRushTip{"ShowTipAboutResumeBossRush", true};
constexpr Switch kAutoBackUp{"AutoBackUp", false};
constexpr Switch kTestEndlessMap{"TestEndlessModeMap", false};

}  // namespace

PlayerPrefBool& LocalSaver::FakeLeaderboard() {
    return PerRun<CachedValues>().fakeLeaderboard;
}

PlayerPrefDateTime& LocalSaver::LastTimeCheckUpdate() {
    return PerRun<CachedValues>().lastTimeCheckUpdate;
}

bool LocalSaver::ShowTipAboutResumeEndless() {
    return kEndlessTip.IsOn();
}

void LocalSaver::SetShowTipAboutResumeEndless(bool show) {
    kEndlessTip.Set(show);
}

bool LocalSaver::ShowTipAboutResumeBossRush() {
    return kBossRushTip.IsOn();
}

void LocalSaver::SetShowTipAboutResumeBossRush(bool show) {
    kBossRushTip.Set(show);
}

bool LocalSaver::AutoBackUp() {
    return kAutoBackUp.IsOn();
}

void LocalSaver::SetAutoBackUp(bool on) {
    kAutoBackUp.Set(on);
}

bool LocalSaver::TestEndlessMap() {
    return kTestEndlessMap.IsOn();
}

void LocalSaver::SetTestEndlessMap(bool on) {
    kTestEndlessMap.Set(on);
}

}  // namespace BW::Data
