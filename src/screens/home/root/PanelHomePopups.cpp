// The popup queue, the popups, and what the root does when the panel in front changes.
#include "battle/flow/BattleTutorials.h"
#include "battle/worldmap/WorldMap.h"
#include "data/GameData.h"
#include "data/config/ConfigGroup.h"
#include "data/economy/CheckinRewardsGroup.h"
#include "data/economy/TimeGiftsGroup.h"
#include "data/progress/ProgressGroup.h"
#include "engine/canvas/controls/Button.h"
#include "screens/home/areas/PanelAreaRewards.h"
#include "screens/home/customize/PanelCustomizeCharacter.h"
#include "screens/home/equipment/PanelSelectEquipment.h"
#include "screens/home/equipment/PopupPerk.h"
#include "screens/home/equipment/PopupRefineCurrencies.h"
#include "screens/home/rewards/PanelCheckin.h"
#include "screens/home/rewards/PanelFreeReward.h"
#include "screens/home/rewards/PopupLimitedTimeChest.h"
#include "screens/home/rewards/PopupTimeChest.h"
#include "screens/home/root/PanelHome.h"
#include "screens/home/settings/PanelSettings.h"
#include "screens/home/shop/PopupExchangeEnergy.h"
#include "screens/home/skills/PopupActiveSkill.h"
#include "screens/home/talents/PopupTalentStatistics.h"
#include "services/analytics/QCrashReport.h"
#include "ui/popups/MessagePopup.h"
#include "ui/popups/PopupLevelUp.h"
#include "ui/popups/PopupLoading.h"
#include "ui/popups/PopupRepoints.h"
#include "ui/popups/PopupRewards.h"
#include "ui/popups/PopupTip.h"

namespace BW::UI {
namespace {

bool TutorialRuns() {
    return GamePlay::BattleTutorials::Current().Running();
}

/// Whether the live copy of a popup field is on its way in or shown.
bool IsUp(const PanelStack& stack, const Ref<PanelController>& field) {
    // A null field, or a panel for which the container holds no live copy yet, counts as not up.
    if (!field) return false;
    const Ref<PanelController> live = stack.GetCachedPanel(field);
    return live && live->Displayed();
}

}  // namespace

// The queue

bool PanelHome::HasNoPanelOnTop() const {
    // The const_cast is needed because GetHighestPanel is not const. The root itself and
    // m_Container are the bare home screen, so either one as the highest stack means that nothing
    // covers it. A highest stack that is no PanelController, or one that is not displayed, counts
    // as nothing on top too.
    const Ref<PanelStack> highest = const_cast<PanelHome*>(this)->GetHighestPanel();
    if (highest == this || highest == m_Container) return true;
    const Ref<PanelController> panel = highest.As<PanelController>();
    return !panel || !panel->Displayed();
}

// The gate for both Enqueue and PushQueuedPanels. The root must be ready, no panel may be
// displayed on top and no battle tutorial may run. With campaignScreen true the campaign page must
// also be the current one; with false any page will do.
bool PanelHome::MayShowQueued(bool campaignScreen) const {
    if (!m_Ready || !HasNoPanelOnTop() || TutorialRuns()) return false;
    return !campaignScreen || IsOnCampaign();
}

// Shows the panel at once if the gate is open, and otherwise keeps it for PushQueuedPanels. The
// campaignScreen flag is not stored with a waiting panel: when the queue is served, the flag
// passed to PushQueuedPanels decides.
void PanelHome::Enqueue(PanelController& panel, bool campaignScreen) {
    if (MayShowQueued(campaignScreen)) {
        m_Container->PushPanelToTop(panel);
        return;
    }
    // Removing before adding keeps a panel from waiting twice and moves a repeated one to the
    // back: with A, B waiting, queuing A again gives B, A.
    m_PanelQueued.Remove(&panel);
    m_PanelQueued.push_back(&panel);
}

// Shows at most one waiting panel per call. OnAnyChildHide calls this again when that panel
// closes, so the queue empties one popup at a time, in order.
void PanelHome::PushQueuedPanels(bool campaignScreen) {
    if (m_PanelQueued.empty() || !MayShowQueued(campaignScreen)) return;
    // The panel is held in a local and taken out of the queue before the push, so a nested call
    // during the push cannot show it a second time. A null entry is dropped and shows nothing.
    const Ref<PanelController> first = m_PanelQueued[0];
    m_PanelQueued.RemoveAt(0);
    if (first) m_Container->PushPanelToTop(*first);
}

// Offers the check-in at most once in the life of this root. The flag is set only when the panel
// was really asked for, so a call made while there is no new daily reward leaves later calls free
// to try again.
void PanelHome::Checkin() {
    if (m_CheckedIn || !GameData::Instance()->CheckinRewardsGroup().HasNewDailyReward()) return;
    ShowPanelCheckin();
    m_CheckedIn = true;
}

// Runs both as a direct check and as the level-up popup's onDidHide handler. Closing one level-up
// popup therefore claims again, and the popups follow one another until a claim brings no rewards.
void PanelHome::CheckNewLevelRewards() {
    m_LevelUpLeaving = false;
    int level = 0;
    const std::optional<RewardList> rewards = GameData::Instance()->ProgressGroup().ClaimNewLevelRewards(level);
    if (rewards && !rewards->empty()) ShowPopupLevelUp(level, *rewards);
}

// Does nothing without a pending chest. The chest is only read here; tempTimeChestData stays as it
// was.
void PanelHome::CheckNoticeTimeChests() {
    const Shared<TimeGiftData> chest = GameData::Instance()->TimeChestsGroup().tempTimeChestData;
    if (!chest) return;
    AddPanelToQueue(m_PopupLimitedTimeChest, true);
    m_PopupLimitedTimeChest->Init(chest);
}

// Popups

Ref<MessagePopup> PanelHome::ShowMessagePopup(Shared<MessagePopup::Message> message) {
    // The push comes before the initialisation because it returns the live popup, and that is the
    // one to fill. The other Show methods that pass data to a pushed popup follow the same order.
    const Ref<MessagePopup> popup = m_Container->PushPanelToTop(m_MessagePopup);
    popup->InitMessage(std::move(message));
    return popup;
}

Ref<PopupRewards> PanelHome::ShowPopupRewards(RewardList rewards) {
    const Ref<PopupRewards> popup = m_Container->PushPanelToTop(m_PopupRewards);
    popup->Init(std::move(rewards));
    return popup;
}

void PanelHome::ShowSpentCurrencyPopup(int currency, int cost, Shared<MessagePopup::Message> message) {
    m_Container->PushPanelToTop(m_PopupRepoints)->Ini(currency, cost, std::move(message));
}

void PanelHome::ShowPopupTip(std::string title, std::string message, Action<bool> callback) {
    m_Container->PushPanelToTop(m_PopupTip)->Init(std::move(title), std::move(message), std::move(callback));
}

// The popup is returned locked, so the caller has to keep the reference to unlock it; nothing in
// this method does so.
Ref<PopupLoading> PanelHome::ShowPanelLoading() {
    const Ref<PopupLoading> popup = m_Container->PushPanelToTop(m_LoadingPopup);
    popup->Lock(true);
    return popup;
}

void PanelHome::ShowPopupLoadingSimple() {
    m_Container->PushPanelToTop(m_PopupLoadingSimple);
}

void PanelHome::ShowPopupLevelUp(int level, RewardList rewards) {
    Ref<PopupLevelUp> popup;
    // With the home screen bare the popup is pushed directly, without the ready and tutorial
    // checks of MayShowQueued. With a panel on top it goes through the queue, and false lets it
    // appear on any page.
    if (HasNoPanelOnTop()) {
        popup = m_Container->PushPanelToTop(m_PopupLevelUp);
    } else {
        AddPanelToQueue(m_PopupLevelUp, false);
        popup = m_PopupLevelUp;
    }
    popup->Init(level, std::move(rewards));
    // The popup is reused from one level to the next. Without removing the earlier handlers first,
    // each showing would add another pair, and one close would claim rewards several times.
    popup->onWillHide.RemoveAll(this);
    popup->onWillHide.Add(this, &PanelHome::OnLevelUpWillHide);
    popup->onDidHide.RemoveAll(this);
    popup->onDidHide.Add(this, &PanelHome::CheckNewLevelRewards);
}

void PanelHome::ShowPopupRate() {
    AddPanelToQueue(m_PopupRate, true);
}

void PanelHome::ShowPanelCheckin() {
    AddPanelToQueue(m_PanelCheckin, true);
}

void PanelHome::ShowSettingsPanel() {
    m_Container->PushPanelToTop(m_PanelSettings);
}

void PanelHome::ShowPanelCustomCharacter(bool free) {
    // The field may be unassigned, in which case the call does nothing.
    if (m_PanelCustomCharacter) m_Container->PushPanelToTop(m_PanelCustomCharacter)->Init(free);
}

void PanelHome::ShowAreaRewards(bool hardMode) {
    m_Container->PushPanelToTop(m_PanelAreaRewards)->Init(hardMode);
}

void PanelHome::ShowPopupTimeChest(Shared<TimeGiftData> data) {
    m_Container->PushPanelToTop(m_PopupTimeChest)->Init(std::move(data));
}

void PanelHome::ShowPopupExchangeEnergy() {
    m_Container->PushPanelToTop(m_PopupExchangeEnergy);
}

void PanelHome::ShowPanelFreeRewards() {
    m_Container->PushPanelToTop(m_PanelFreeRewards);
}

void PanelHome::ShowSelectEquipmentPanel(Shared<EquipmentItemData> item) {
    m_Container->PushPanelToTop(m_PanelSelectEquipment)->Init(std::move(item));
}

void PanelHome::ShowPopupPerk(Shared<EquipmentItemData> equipment, Shared<WeaponPerkDefinition> perk) {
    m_Container->PushPanelToTop(m_PopupPerk)->Init(std::move(equipment), std::move(perk));
}

void PanelHome::ShowPopupRefineCurrencies() {
    PushPanelToTop(m_PopupRefineCurrencies);
}

void PanelHome::ShowPopupActiveSkill(Ref<ActiveSkillData> skill) {
    m_Container->PushPanelToTop(m_PopupActiveSkill)->Init(std::move(skill));
}

void PanelHome::ShowPopupTalentStatistics() {
    m_Container->PushPanelToTop(m_PopupTalentStatistics);
}

void PanelHome::ShowDebugPanel() {
    // Pushed on the root and not on m_Container, whereas PlaceDim and IsWindowOpen look only at
    // the container's top panel.
    if (m_PanelDebug) PushPanelToTop(m_PanelDebug);
}

// The panel in front

void PanelHome::OnAnyChildHide(PanelController& panel) {
    PanelController::OnAnyChildHide(panel);
    // The root must not be left with an empty stack: m_Container carries the home screen and
    // nearly all popups, so it is put back when the last entry goes.
    if (StackCount() == 0) PushPanelToTop(m_Container);
    // The back button, dim, header, footer and map are settled before the event is raised, so
    // listeners see the screen as it is after the panel left.
    OnFrontPanelChanged();
    onAnyChildHide.Raise(panel);
    CheckBuzzs();
    // The rating popup is asked for before the queue is served, so if it appears at once it covers
    // the screen and PushQueuedPanels leaves the others waiting.
    if (HasNoPanelOnTop() && GameData::Instance()->ConfigGroup().CanShowPopupRate()) ShowPopupRate();
    PushQueuedPanels(true);
    QCrashReport::SetCustomKey("OnAnyChildHide", panel.Type().name);
}

void PanelHome::OnAnyChildShow(PanelController& panel) {
    PanelController::OnAnyChildShow(panel);
    OnFrontPanelChanged();
    onAnyChildShow.Raise(panel);
    QCrashReport::SetCustomKey("OnAnyChildShow", panel.Type().name);
}

void PanelHome::OnFrontPanelChanged() {
    PlaceBackButton();
    PlaceDim();

    // These test whether the panel is up, not whether it is in front. The footer thus stays hidden
    // while another popup lies over the area rewards. Loading hides the header as well.
    const bool areaRewards = IsUp(*m_Container, Ref<PanelController>(m_PanelAreaRewards));
    const bool loading = IsUp(*m_Container, Ref<PanelController>(m_LoadingPopup));
    m_Footer->SetActive(!areaRewards && !loading);
    m_Header->SetActive(!loading);
    ShowWorldMap();
}

bool PanelHome::IsWindowOpen() const {
    const Ref<PanelController> front = m_Container->TopPanel();
    return front && front->Displayed();
}

void PanelHome::PlaceDim() {
    if (!m_Dim) return;
    const Ref<PanelController> front = m_Container->TopPanel();
    // The tower rewards bring their own backdrop, under the header that counts what they pay.
    const bool shown =
        front && front->Displayed() && front != m_Container->GetCachedPanel(Ref<PanelController>(m_PanelAreaRewards));
    m_Dim->SetActive(shown);
    // Puts the dim directly beneath the front panel. Moving the dim away from a lower index shifts
    // the panel down by one, hence the correction: dim 1 and panel 4 give index 3, and the panel
    // ends at 4 again. From above no correction is needed: dim 5 and panel 2 give index 2, and the
    // panel moves to 3.
    if (shown)
        m_Dim->SetSiblingIndex(std::max(
            0, front->Owner().SiblingIndex() - (m_Dim->SiblingIndex() < front->Owner().SiblingIndex() ? 1 : 0)));
}

void PanelHome::PlaceBackButton() {
    if (!btnBack) return;
    const Ref<PanelStack> highest = GetHighestPanel();
    // The simple loading popup counts as bare, so it never gets a back button.
    const bool bare = highest == this || highest == m_Container ||
                      (m_PopupLoadingSimple && highest == m_Container->GetCachedPanel(m_PopupLoadingSimple));
    if (bare) {
        btnBack->Owner().SetActive(false);
        // The button goes back under the root so that it does not stay a child of a panel that has
        // closed.
        btnBack->Owner().SetParent(Owner());
    } else {
        btnBack->Owner().SetParent(highest->Owner());
        // As first sibling the button is drawn behind the panel's other children.
        btnBack->Owner().SetAsFirstSibling();
        btnBack->Owner().SetActive(true);
    }
}

void PanelHome::ShowWorldMap() {
    const Ref<WorldMap> world = WorldMap::Instance();
    if (!world) return;
    const Ref<PanelStack> highest = GetHighestPanel();
    const auto inFront = [&](const Ref<PanelController>& field) {
        return field && highest == m_Container->GetCachedPanel(field);
    };
    // Only these three hide the map, and only while one of them is the very highest stack; under
    // other popups the map stays visible on the campaign page.
    const bool covered = inFront(m_PanelAreaRewards) || inFront(m_PopupLevelUp) || inFront(m_PopupRewards);
    world->Owner().SetActive(IsOnCampaign() && !covered);
}

}  // namespace BW::UI
