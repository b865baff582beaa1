/*
 * Answers the home lessons' questions by walking from the PanelHome singleton to a page or popup
 * and on to the control asked for. The helpers at the top pass a missing link on as null, so that
 * the methods can be chained without repeating the checks. Without a home root the answers are
 * null, false or 0. No reference is kept between calls, so a caller that waits for a control
 * should ask again and not hold an old answer.
 */
#include "screens/home/root/HomeRootScreens.h"

#include "engine/canvas/RectTransform.h"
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
#include "ui/widgets/CustomToggleTab.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {
namespace {

Ref<PanelHome> Home() {
    return PanelHome::Instance();
}

// Takes the base component type, so buttons and rows can both be passed; a null control gives a
// null rectangle.
Ref<RectTransform> RectOf(const Ref<Component>& control) {
    return control ? control->GetComponent<RectTransform>() : nullptr;
}

// A popup that does not exist counts as not displayed.
bool IsUp(const Ref<PanelController>& panel) {
    return panel && panel->Displayed();
}

Ref<ScreenEquipment> Equipment() {
    return Home() ? Home()->GetScreenEquipment() : nullptr;
}

// Null when the home root or the equipment page is missing, or when the page has no view for the
// skill.
Ref<ActiveSkillView> SkillView(int skill) {
    return Equipment() ? Equipment()->GetActiveSkillView(skill) : nullptr;
}

}  // namespace

REGISTER_COMPONENT(HomeRootScreens);

// A missing home root counts as covered, so a caller waiting for a clear screen goes on waiting.
bool HomeRootScreens::HasNoPanelOnTop() const {
    return Home() && Home()->HasNoPanelOnTop();
}

Ref<CustomToggleTab> HomeRootScreens::Tab(Page page) const {
    if (!Home()) return nullptr;
    switch (page) {
        case Page::Campaign: return Home()->TabCampaign();
        case Page::Equipment: return Home()->TabEquipment();
        case Page::Talent: return Home()->TabTalent();
    }
    // Reached only by a value outside the three pages above.
    return nullptr;
}

Ref<MainMenuScrollItem> HomeRootScreens::Screen(Page page) const {
    if (!Home()) return nullptr;
    switch (page) {
        case Page::Campaign: return Home()->GetScreenCampaign();
        case Page::Equipment: return Home()->GetScreenEquipment();
        case Page::Talent: return Home()->GetScreenTalent();
    }
    return nullptr;
}

bool HomeRootScreens::IsSnapping() const {
    return Home() && Home()->SnapScrollView()->IsSnapping();
}

Ref<Button> HomeRootScreens::PlayButton() const {
    // The campaign page is taken to exist whenever the home root does; only the root is tested.
    return Home() ? Home()->GetScreenCampaign()->BtnPlay() : nullptr;
}

Ref<RectTransform> HomeRootScreens::AreaRewardsButton() const {
    return Home() ? RectOf(Home()->GetScreenCampaign()->BtnAreaRewards()) : nullptr;
}

bool HomeRootScreens::IsAreaRewardsDisplayed() const {
    return Home() && IsUp(Home()->GetPanelAreaRewards());
}

Ref<RectTransform> HomeRootScreens::WeaponCardUpgradeButton(const Data::EquipmentItemData& weapon) const {
    // The card is looked up by the weapon's data, so the result depends on which cards the page
    // has at the moment of the call.
    const Ref<WeaponView> card = Equipment() ? Equipment()->GetWeaponView(weapon) : nullptr;
    return card ? RectOf(card->BtnUpgrade()) : nullptr;
}

bool HomeRootScreens::IsWeaponDetailDisplayed() const {
    return Home() && IsUp(Home()->GetPanelSelectEquipment());
}

Ref<Button> HomeRootScreens::WeaponDetailUpgradeButton() const {
    const Ref<PanelSelectEquipment> detail = Home() ? Home()->GetPanelSelectEquipment() : nullptr;
    return detail ? detail->BtnUpgrade() : nullptr;
}

Ref<CustomToggleTab> HomeRootScreens::PowersTab() const {
    return Equipment() ? Equipment()->TabPowers() : nullptr;
}

bool HomeRootScreens::HasActiveSkillView(int skill) const {
    const Ref<ActiveSkillView> view = SkillView(skill);
    // A view can exist while its object is switched off, so both are tested.
    return view && view->Owner().IsActive();
}

Ref<RectTransform> HomeRootScreens::ActiveSkillUnlockButton(int skill) const {
    const Ref<ActiveSkillView> view = SkillView(skill);
    return view ? RectOf(view->BtnUnlock()) : nullptr;
}

Ref<RectTransform> HomeRootScreens::ActiveSkillUpgradeButton(int skill) const {
    const Ref<ActiveSkillView> view = SkillView(skill);
    return view ? RectOf(view->BtnUpgrade()) : nullptr;
}

bool HomeRootScreens::IsActiveSkillPopupDisplayed() const {
    return Home() && IsUp(Home()->GetPopupActiveSkill());
}

// 0 also stands for a missing popup, so read it as a cost only once IsActiveSkillPopupDisplayed is
// true.
int HomeRootScreens::ActiveSkillPopupUpgradeCost() const {
    const Ref<PopupActiveSkill> popup = Home() ? Home()->GetPopupActiveSkill() : nullptr;
    return popup ? popup->UpgradeCost() : 0;
}

Ref<RectTransform> HomeRootScreens::ActiveSkillPopupUpgradeButton() const {
    const Ref<PopupActiveSkill> popup = Home() ? Home()->GetPopupActiveSkill() : nullptr;
    return popup ? RectOf(popup->BtnUpgrade()) : nullptr;
}

Ref<RectTransform> HomeRootScreens::UnlockedTalentRow() const {
    const Ref<ScreenTalent> talent = Home() ? Home()->GetScreenTalent() : nullptr;
    // RectOf takes the null through when the page has no such row, so no second test is needed.
    return talent ? RectOf(talent->GetUnlockedTalentSelectionView()) : nullptr;
}

bool HomeRootScreens::IsTalentInfoActive() const {
    const Ref<ScreenTalent> talent = Home() ? Home()->GetScreenTalent() : nullptr;
    const Ref<WidgetInfoTalent> widget = talent ? talent->GetWidgetInfoTalent() : nullptr;
    // The widget's own active state decides, not whether the talent page is in view.
    return widget && widget->Owner().IsActive();
}

}  // namespace BW::UI
