#pragma once

#include "battle/flow/BattleScreens.h"
#include "pilot/Tactics.h"

namespace BW {

/// Takes the place of a battle's screens, and of the player behind them. It never pauses the game.
class StandInScreens : public Component, public BattleScreens {
public:
    /// Where the hero walks on the ground; zero to stand.
    Vec3 walk;

    /// Plays instead: walks as the pilot would, fires the skill, and takes the first power-up of each pick.
    bool plays = false;

    /// The levels of each power-up pick that was asked for.
    List<int> powerUpPicks;
    int cardPicks = 0;
    int starterPicks = 0;
    int areasAnnounced = 0;
    bool isBlack = false;
    bool showsVictory = false;

    /// Set while the defeat panel offers a revival. Call it to decline.
    Action<> declineRevival;

private:
    void OnCreate() override { Supply(*this); }
    void OnPhysicsStep() override;

    void FadeIn(float) override { isBlack = true; }
    void FadeOut(float) override { isBlack = false; }
    void OnAreaInitialized() override { ++areasAnnounced; }
    void ShowGamePlayPanel() override { declineRevival = nullptr; }
    void ShowPanelSelectAbility(int levelsUp) override;
    void ShowPanelSelectRandomCard(int) override { ++cardPicks; }
    void ShowStarterPick() override { ++starterPicks; }
    void ShowVictoryPanel() override { showsVictory = true; }
    void ShowDefeatPanel(Action<> onCompleted) override { declineRevival = std::move(onCompleted); }

    Tactics m_Tactics;
    bool m_Walking = false;
};

}  // namespace BW
