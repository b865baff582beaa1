// The picks and the results, which the root opens for the fight.

#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"
#include "framework/waits/WaitUtil.h"
#include "screens/battle/hud/PanelGamePlay.h"
#include "screens/battle/picks/PanelSelectPowerUp.h"
#include "screens/battle/picks/PanelSelectRandomCard.h"
#include "screens/battle/picks/PanelSelectStarterAbility.h"
#include "screens/battle/results/PanelDefeat.h"
#include "screens/battle/root/GamePanel.h"

namespace BW::UI {

// A missing hero does not hold a pick back; only a dead one does. An empty stack counts as free
// just as the bare display does.
bool GamePanel::CanShowPick(const Ref<PanelController>& pick) const {
    const Ref<GamePlay::PlayerController> hero = GamePlay::Battle::Player();
    if (hero && hero->IsDead()) return false;
    if (const Ref<PanelController> live = Live(pick); live && live->Displayed()) return false;
    return StackCount() == 0 || IsDisplayBare();
}

// The levels are added before the check, so none are lost while the pick waits. Asked for 1 level
// and then 2 while another panel is up, m_PendingLevelsUp reaches 3 and the pick opens once with
// 3.
void GamePanel::ShowPanelSelectAbility(int levelsUp) {
    if (!m_PanelSelectPowerUp) return;
    m_PendingLevelsUp += levelsUp;
    if (CanShowPick(m_PanelSelectPowerUp)) {
        OpenPendingLevelUps();
        return;
    }
    auto wait = MakeShared<WaitUtil::ConditionEvent>(m_PanelSelectPowerUp->InstanceId());
    wait->triggerCondition = Bind(this, [this] { return CanShowPick(m_PanelSelectPowerUp); });
    // Passes 0, since the levels were added when they were asked for. The call goes through the
    // whole check again, so it waits anew if the pick can't open by then.
    wait->onTrigger = Bind(this, [this] { ShowPanelSelectAbility(0); });
    WaitUtil::Start(wait);
    CreatePanel(m_PanelSelectPowerUp);
}

void GamePanel::OpenPendingLevelUps() {
    // Taken and cleared before the panel opens, so a later trigger finds 0 and opens nothing.
    const int levels = std::exchange(m_PendingLevelsUp, 0);
    if (levels <= 0) return;
    // One pick deals once for each level gained.
    const Ref<PanelController> pick = PushPanel(m_PanelSelectPowerUp, true, true, true);
    if (const Ref<PanelSelectPowerUp> levelUp = pick.As<PanelSelectPowerUp>()) levelUp->Init(levels);
}

void GamePanel::ShowPanelSelectRandomCard(int totalPowerUps) {
    if (!m_PanelSelectRandomCard) return;
    m_PendingCardPicks.push_back(totalPowerUps);
    OpenPendingCardPick();
}

// Opens at most one pick per call and waits to call itself again while budgets remain. With 2 and
// 3 queued on a bare display, the first pick opens with 2, the 3 stays in the list, and the wait
// opens it once the first has closed. Unlike levels, budgets are never added together.
void GamePanel::OpenPendingCardPick() {
    if (m_PendingCardPicks.empty()) return;
    if (CanShowPick(m_PanelSelectRandomCard)) {
        const int budget = m_PendingCardPicks.front();
        m_PendingCardPicks.erase(m_PendingCardPicks.begin());
        const Ref<PanelController> pick = PushPanel(m_PanelSelectRandomCard, true, true, true);
        if (const Ref<PanelSelectRandomCard> cards = pick.As<PanelSelectRandomCard>()) cards->Init(budget);
        if (m_PendingCardPicks.empty()) return;
    }
    // The next one waits until this one has closed.
    auto wait = MakeShared<WaitUtil::ConditionEvent>(m_PanelSelectRandomCard->InstanceId());
    wait->triggerCondition = Bind(this, [this] { return CanShowPick(m_PanelSelectRandomCard); });
    wait->onTrigger = Bind(this, [this] { OpenPendingCardPick(); });
    WaitUtil::Start(wait);
    CreatePanel(m_PanelSelectRandomCard);
}

// Opens at once, without the CanShowPick check and the wait that the other two picks go through.
Ref<PanelController> GamePanel::ShowPanelSelectStarterAbility() {
    if (!m_PanelSelectStarterPowerUp) return nullptr;
    const Ref<PanelController> pick = PushPanelToTop(m_PanelSelectStarterPowerUp);
    if (const Ref<PanelSelectStarterAbility> starter = pick.As<PanelSelectStarterAbility>()) starter->Init(1);
    return pick;
}

Ref<PanelController> GamePanel::PreparePanelSelectPassive() {
    if (!m_PanelSelectPowerUp) return nullptr;
    return CreatePanel(m_PanelSelectPowerUp);
}

// Levels still waiting count as displayed, so this can be true before the panel itself opens.
bool GamePanel::IsPowerUpPickDisplayed() const {
    const Ref<PanelController> pick = SelectSkillsPanel();
    return m_PendingLevelsUp > 0 || (pick && pick->Displayed());
}

// With no levels waiting, this turns false as soon as the pick starts to hide, even if the panel
// still counts as displayed.
bool GamePanel::IsPowerUpPickCoveringDisplay() const {
    const Ref<PanelController> pick = SelectSkillsPanel();
    return m_PendingLevelsUp > 0 || (pick && pick->Displayed() && !pick->Hiding());
}

int GamePanel::PowerUpPicksLeft() const {
    const Ref<PanelSelectPowerUp> pick = SelectSkillsPanel().As<PanelSelectPowerUp>();
    const int dealing = pick && pick->Displayed() ? pick->TotalChance() : 0;
    return m_PendingLevelsUp + dealing;
}

bool GamePanel::IsStarterPickDisplayed() const {
    const Ref<PanelController> pick = Live(m_PanelSelectStarterPowerUp);
    return pick && pick->Displayed();
}

void GamePanel::ShowVictoryPanel() {
    if (!m_PanelVictory) return;
    PushPanel(m_PanelVictory, false, true, true);
}

void GamePanel::ShowDefeatPanel(Action<> onCompleted) {
    // The panel holds the callback before it opens, since opening decides whether a revive is offered.
    const Ref<PanelDefeat> defeat = m_PanelDefeat ? CreatePanel(m_PanelDefeat).As<PanelDefeat>() : nullptr;
    // With no panel to show, the callback runs right away, so the caller still hears that the
    // defeat step is over.
    if (!defeat) return onCompleted();
    defeat->Init(std::move(onCompleted));
    PushPanel(m_PanelDefeat, false, true, true);
}

}  // namespace BW::UI
