#pragma once

#include "battle/flow/Supplied.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Orvik::Components {
class CustomToggleTab;
class MainMenuScrollItem;
}  // namespace Orvik::Components

namespace BW::Data {
struct EquipmentItemData;
}

namespace BW {

/// What the home lessons point at, which the home root supplies with `HomeScreens::Supply(*this)`. Without it each
/// control is missing, and a lesson that needs one ends unfinished.
class HomeScreens : public GamePlay::Supplied<HomeScreens> {
public:
    /// The pages that the lessons lead to.
    enum class Page { Campaign, Equipment, Talent };

    /// Nothing but the pages is open.
    virtual bool IsFreeOfPopups() const { return true; }
    virtual Ref<CustomToggleTab> TabOf(Page /*page*/) const { return {}; }
    virtual Ref<MainMenuScrollItem> PageOf(Page /*page*/) const { return {}; }
    virtual bool IsSnapping() const { return false; }

    // The campaign page
    /// Shown to a new player who comes home without a lesson to take.
    virtual Ref<Button> PlayButton() const { return {}; }
    virtual Ref<RectTransform> AreaRewardsButton() const { return {}; }
    virtual bool IsAreaRewardsDisplayed() const { return false; }

    // The equipment page, and the weapon's detail
    virtual Ref<RectTransform> WeaponCardUpgradeButton(const Data::EquipmentItemData& /*weapon*/) const { return {}; }
    virtual bool IsWeaponDetailDisplayed() const { return false; }
    virtual Ref<Button> WeaponDetailUpgradeButton() const { return {}; }

    // The skills on the equipment page, and the skill's popup
    virtual Ref<CustomToggleTab> PowersTab() const { return {}; }
    virtual bool HasActiveSkillView(int /*skill*/) const { return false; }
    virtual Ref<RectTransform> ActiveSkillUnlockButton(int /*skill*/) const { return {}; }
    virtual Ref<RectTransform> ActiveSkillUpgradeButton(int /*skill*/) const { return {}; }
    virtual bool IsActiveSkillPopupDisplayed() const { return false; }
    /// Gems that the open popup asks for the next level.
    virtual int ActiveSkillPopupUpgradeCost() const { return 0; }
    virtual Ref<RectTransform> ActiveSkillPopupUpgradeButton() const { return {}; }

    // The talent page
    /// The first row of talents that is unlocked.
    virtual Ref<RectTransform> UnlockedTalentRow() const { return {}; }
    virtual bool IsTalentInfoActive() const { return false; }
};

}  // namespace BW
