// What the lessons of the first battles ask of the display.
#include "screens/battle/hud/PanelGamePlay.h"
#include "screens/battle/hud/SkillActiveButton.h"
#include "screens/battle/picks/PanelSelectPowerUp.h"
#include "screens/battle/root/GamePanel.h"

namespace BW::UI {

bool GamePanel::IsGamePlayDisplayed() const {
    const Ref<PanelGamePlay> display = GamePlayPanel();
    return display && display->Displayed();
}

bool GamePanel::IsGamePlayActive() const {
    const Ref<PanelGamePlay> display = GamePlayPanel();
    return display && display->activeUI;
}

int GamePanel::PowerUpPicksLeft() const {
    // Levels that wait for the pick count too, so that a lesson does not go on before they are taken.
    const Ref<PanelSelectPowerUp> pick = Live(m_PanelSelectPowerUp).As<PanelSelectPowerUp>();
    return m_PendingLevelsUp + (pick ? pick->TotalChance() : 0);
}

void GamePanel::LockSkills(bool locked) {
    const Ref<PanelGamePlay> display = GamePlayPanel();
    if (!display) return;
    display->lockedSkills = locked;
    for (const Ref<SkillActiveButton>& button : display->SkillsActiveButton()) button->locked = locked;
}

void GamePanel::RefreshSkillsManually() {
    if (const Ref<PanelGamePlay> display = GamePlayPanel()) display->RefreshSkillsManually();
}

}  // namespace BW::UI
