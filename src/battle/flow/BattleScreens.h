#pragma once

#include "battle/flow/Supplied.h"

namespace BW::GamePlay {

/// What the fight asks of the battle's root panel, which derives from this and calls `BattleScreens::Supply(*this)`.
class BattleScreens : public Supplied<BattleScreens> {
public:
    virtual void Init() {}
    virtual void ShowLoadingPanel() {}
    virtual void HideLoadingPanel() {}

    /// Whether the screens answer touches. Off during the end of a battle.
    virtual void SetTakesInput(bool /*takesInput*/) {}

    // To black, and from black, in seconds.
    virtual void FadeIn(float /*duration*/) {}
    virtual void FadeOut(float /*duration*/) {}

    // The heads-up display
    virtual void InitGamePlayPanel() {}
    virtual void ShowGamePlayPanel() {}
    virtual void OnAreaInitialized() {}

    // The picks. The first two wait while another panel is open or the hero is dead.
    virtual void ShowPanelSelectAbility(int /*levelsUp*/) {}
    virtual void ShowPanelSelectRandomCard(int /*totalPowerUps*/) {}
    virtual void ShowStarterPick() {}
    virtual bool IsPowerUpPickDisplayed() const { return false; }
    virtual bool IsStarterPickDisplayed() const { return false; }

    virtual void ShowVictoryPanel() {}

    /// `onCompleted` runs when the offer to revive closes unused.
    virtual void ShowDefeatPanel(Action<> onCompleted) { onCompleted(); }
};

}  // namespace BW::GamePlay
