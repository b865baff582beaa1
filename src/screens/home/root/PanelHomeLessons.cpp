// What the home lessons point at: the tabs, the pages and the controls of the home screens.
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "screens/home/areas/PanelAreaRewards.h"
#include "screens/home/campaign/ScreenCampaign.h"
#include "screens/home/equipment/PanelSelectEquipment.h"
#include "screens/home/equipment/ScreenEquipment.h"
#include "screens/home/equipment/WeaponView.h"
#include "screens/home/root/PanelHome.h"
#include "screens/home/skills/ActiveSkillView.h"
#include "screens/home/skills/PopupActiveSkill.h"
#include "screens/home/talents/ScreenTalent.h"
#include "screens/home/talents/TalentSelectionView.h"
#include "ui/scroll/HorizontalSnapScrollView.h"
#include "ui/views/equipment/WidgetInfoTalent.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

namespace {

template <class T>
Ref<RectTransform> RectOf(const Ref<T>& control) {
    return control ? control->Owner().template GetComponent<RectTransform>() : nullptr;
}

}  // namespace

bool PanelHome::IsFreeOfPopups() const {
    // Between one level's popup and the next there is a frame with nothing on top; a lesson that began then would
    // spot-light a control under the next popup, whose own button it masks.
    return !m_LevelUpLeaving && const_cast<PanelHome*>(this)->HasNoPanelOnTop();
}

Ref<CustomToggleTab> PanelHome::TabOf(Page page) const {
    if (page == Page::Campaign) return m_TabCampaign;
    return page == Page::Equipment ? m_TabEquipment : m_TabTalent;
}

Ref<MainMenuScrollItem> PanelHome::PageOf(Page page) const {
    if (page == Page::Campaign) return m_ScreenCampaign;
    if (page == Page::Equipment) return m_ScreenEquipment;
    return m_ScreenTalent;
}

bool PanelHome::IsSnapping() const {
    const HorizontalSnapScrollView& pager = *m_HorizontalSnapScrollView;
    if (pager.IsSnapping() || pager.IsDragging()) return true;
    // A move asked for in this frame starts to glide in the next: until the focused page fills the pager's frame,
    // it is still on its way, and what a lesson would light on it is not yet where it will stay.
    const List<Ref<MainMenuScrollItem>>& pages = pager.Items();
    const int focused = pager.FocusedItemIndex();
    if (!pages.HasIndex(focused) || !pages[focused]) return false;
    const float frame = pager.Owner().GetComponent<RectTransform>()->ScreenBox().min.x;
    const float page = pages[focused]->Owner().GetComponent<RectTransform>()->ScreenBox().min.x;
    return std::abs(page - frame) >= 1;
}

Ref<Button> PanelHome::PlayButton() const {
    return m_ScreenCampaign->BtnPlay();
}

Ref<RectTransform> PanelHome::AreaRewardsButton() const {
    return RectOf(m_ScreenCampaign->BtnAreaRewards());
}

bool PanelHome::IsAreaRewardsDisplayed() const {
    return m_PanelAreaRewards && m_PanelAreaRewards->Displayed();
}

Ref<RectTransform> PanelHome::WeaponCardUpgradeButton(const EquipmentItemData& weapon) const {
    const Ref<WeaponView> card = m_ScreenEquipment->GetWeaponView(weapon);
    return card ? RectOf(card->BtnUpgrade()) : nullptr;
}

bool PanelHome::IsWeaponDetailDisplayed() const {
    return m_PanelSelectEquipment && m_PanelSelectEquipment->Displayed();
}

Ref<Button> PanelHome::WeaponDetailUpgradeButton() const {
    return m_PanelSelectEquipment ? m_PanelSelectEquipment->BtnUpgrade() : nullptr;
}

Ref<CustomToggleTab> PanelHome::PowersTab() const {
    return m_ScreenEquipment->TabPowers();
}

bool PanelHome::HasActiveSkillView(int skill) const {
    return m_ScreenEquipment->GetActiveSkillView(skill) != nullptr;
}

Ref<RectTransform> PanelHome::ActiveSkillUnlockButton(int skill) const {
    const Ref<ActiveSkillView> view = m_ScreenEquipment->GetActiveSkillView(skill);
    return view ? RectOf(view->BtnUnlock()) : nullptr;
}

Ref<RectTransform> PanelHome::ActiveSkillUpgradeButton(int skill) const {
    const Ref<ActiveSkillView> view = m_ScreenEquipment->GetActiveSkillView(skill);
    return view ? RectOf(view->BtnUpgrade()) : nullptr;
}

bool PanelHome::IsActiveSkillPopupDisplayed() const {
    return m_PopupActiveSkill && m_PopupActiveSkill->Owner().IsActive() && m_PopupActiveSkill->Displayed();
}

int PanelHome::ActiveSkillPopupUpgradeCost() const {
    return m_PopupActiveSkill ? m_PopupActiveSkill->UpgradeCost() : 0;
}

Ref<RectTransform> PanelHome::ActiveSkillPopupUpgradeButton() const {
    return m_PopupActiveSkill ? RectOf(m_PopupActiveSkill->BtnUpgrade()) : nullptr;
}

Ref<RectTransform> PanelHome::UnlockedTalentRow() const {
    const Ref<TalentSelectionView> row = m_ScreenTalent->GetUnlockedTalentSelectionView();
    return row ? RectOf(row->CanvasGroup()) : nullptr;
}

bool PanelHome::IsTalentInfoActive() const {
    const Ref<WidgetInfoTalent> info = m_ScreenTalent->GetWidgetInfoTalent();
    return info && info->Owner().IsActive();
}

}  // namespace BW::UI
