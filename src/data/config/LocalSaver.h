#pragma once

#include "framework/storage/PlayerPrefValue.h"

namespace BW::Data {

/// Switches and stamps of this device. They are no part of the save, so no upload or import touches them.
class LocalSaver {
public:
    /// Whether leaderboards may show invented rivals.
    static PlayerPrefBool& FakeLeaderboard();
    /// Local time of the last check for an update.
    static PlayerPrefDateTime& LastTimeCheckUpdate();

    static bool ShowTipAboutResumeEndless();
    static void SetShowTipAboutResumeEndless(bool show);
    static bool ShowTipAboutResumeBossRush();
    static void SetShowTipAboutResumeBossRush(bool show);

    /// For developers: exports the save to a file at each level-up.
    static bool AutoBackUp();
    static void SetAutoBackUp(bool on);
    /// For developers: shrinks the waves of the endless mode.
    static bool TestEndlessMap();
    static void SetTestEndlessMap(bool on);
};

}  // namespace BW::Data
