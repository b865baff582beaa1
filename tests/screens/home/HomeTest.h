#pragma once

#include "pilot/Pilot.h"
#include "screens/home/root/PanelHome.h"
#include "support/GameDataTest.h"

namespace BW {

/// The home scene, reached as a player who has fought the first battle and has no lesson due at home.
class HomeTest : public GameDataTest {
protected:
    /// Starts a fresh game, lets `prepare` shape its save, and opens the home scene until the root is ready.
    void GoHome(const Action<>& prepare = {});

    /// Gives the levels' experience and takes their rewards, so that no level-up popup waits at home.
    static void ReachLevelQuietly(int level);

    static UI::PanelHome& Home() { return *UI::PanelHome::Instance(); }

    /// The text of a visible label, found as the pilot finds objects; empty when there is none.
    static std::string TextOf(std::string_view path);

    /// Whether a visible text reads so.
    static bool Shows(std::string_view text);

    Pilot m_Pilot;

    /// In pixels, for each start.
    Vec2i m_ScreenSize{540, 1170};

    /// Whether the time server answers at home, so that a new day's check-in comes by itself over the page.
    bool m_CheckinDue = false;
};

}  // namespace BW
