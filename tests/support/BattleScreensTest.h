#pragma once

#include "pilot/Pilot.h"
#include "screens/battle/root/GamePanel.h"
#include "support/BattleTest.h"

namespace BW {

/// A battle on its own screens (start it with `realScreens`), and the player's way through them.
class BattleScreensTest : public BattleTest {
public:
    static GamePanel& Root() { return *GamePanel::Instance(); }
    /// Only the heads-up display stands: no pick, pause or result is open.
    static bool DisplayBare() { return Root().TopPanel() == Root().GamePlayPanel() && Root().StackCount() == 1; }

protected:
    /// Takes the hero's lives one by one until the revive window stands.
    static void LoseEveryLife() {
        ASSERT_TRUE(RunUntil(
            [] {
                if (Root().TopPanel() == Root().DefeatPanel()) return true;
                if (!Hero().IsDead()) Fight().KillPlayer();
                return false;
            },
            60));
        ASSERT_TRUE(RunUntil([] { return Pilot::IsVisible("BtnReviveByGems"); }));
        RunSeconds(1);
    }
};

}  // namespace BW
