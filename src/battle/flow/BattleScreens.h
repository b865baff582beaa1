#pragma once

#include "battle/flow/Supplied.h"

namespace Orvik::Pattern::UI {
class PanelController;
}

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
    /// A power-up pick is on its way or open, where the display's top row is not; once it leaves, the row comes back.
    virtual bool IsPowerUpPickCoveringDisplay() const { return false; }
    virtual bool IsStarterPickDisplayed() const { return false; }

    virtual void ShowVictoryPanel() {}

    /// A refusal, in red.
    virtual void ShowWarningToastMessage(std::string /*message*/) {}

    /// `onCompleted` runs when the offer to revive closes unused.
    virtual void ShowDefeatPanel(Action<> onCompleted) { onCompleted(); }

    // For the lessons of the first battles

    /// In free mode any look may be taken, and the popup is left only by confirming one. Empty without a popup.
    virtual Ref<PanelController> ShowPanelCustomCharacter(bool /*free*/) { return {}; }
    /// The heads-up display is open, and shows its fighting controls.
    virtual bool IsGamePlayDisplayed() const { return true; }
    virtual bool IsGamePlayActive() const { return true; }
    /// Level-ups still to be picked in the open power-up pick.
    virtual int PowerUpPicksLeft() const { return 0; }
    /// While locked, neither a skill button nor a gesture fires a skill.
    virtual void LockSkills(bool /*locked*/) {}
    /// Rebuilds the skill buttons after the hero's skills changed.
    virtual void RefreshSkillsManually() {}
};

}  // namespace BW::GamePlay
