#pragma once

#include "screens/tutorials/home/HomeScreens.h"

namespace BW::UI {

/// What the home lessons point at, read afresh from the home root and its pages at each call: a popup's field
/// holds its template until the popup first opens.
class HomeRootScreens final : public Component, public HomeScreens {
public:
    bool HasNoPanelOnTop() const override;
    Ref<CustomToggleTab> Tab(Page page) const override;
    Ref<MainMenuScrollItem> Screen(Page page) const override;
    bool IsSnapping() const override;

    Ref<Button> PlayButton() const override;
    Ref<RectTransform> AreaRewardsButton() const override;
    bool IsAreaRewardsDisplayed() const override;

    Ref<RectTransform> WeaponCardUpgradeButton(const Data::EquipmentItemData& weapon) const override;
    bool IsWeaponDetailDisplayed() const override;
    Ref<Button> WeaponDetailUpgradeButton() const override;

    Ref<CustomToggleTab> PowersTab() const override;
    bool HasActiveSkillView(int skill) const override;
    Ref<RectTransform> ActiveSkillUnlockButton(int skill) const override;
    Ref<RectTransform> ActiveSkillUpgradeButton(int skill) const override;
    bool IsActiveSkillPopupDisplayed() const override;
    int ActiveSkillPopupUpgradeCost() const override;
    Ref<RectTransform> ActiveSkillPopupUpgradeButton() const override;

    Ref<RectTransform> UnlockedTalentRow() const override;
    bool IsTalentInfoActive() const override;

private:
    void OnCreate() override { Supply(*this); }
};

}  // namespace BW::UI
