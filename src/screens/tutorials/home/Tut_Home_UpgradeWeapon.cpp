/*
 * Leads the player from the equipped weapon's card to its detail and ends once the upgrade button
 * there is pressed. IEProcess loops until m_Upgraded is set, starting again at the equipment page
 * whenever the player leaves it or closes the detail. BtnUpgrade_Pressed sets the flag; it is
 * subscribed to the button just before the last wait, and IEKeepLit polls the flag to end that
 * wait.
 */
#include "screens/tutorials/home/Tut_Home_UpgradeWeapon.h"

#include "data/GameData.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/ids/IDs.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "localization/LocalizationTutorial.h"
#include "screens/tutorials/TutorialsManager.h"

namespace BW {

REGISTER_COMPONENT(Tut_Home_UpgradeWeapon);

namespace {

EquipmentsGroupV2::Item EquippedWeapon() {
    return GameData::Instance()->EquipmentsGroupV2().GetEquipmentItemBySlot(IDs::EQUIP_SLOT_WEAPON);
}

}  // namespace

bool Tut_Home_UpgradeWeapon::ValidateCondition() {
    if (!HomeChain::ValidateCondition() || !GameData::Instance()->EquipmentsGroupV2().IsUnlocked()) return false;
    const EquipmentsGroupV2::Item weapon = EquippedWeapon();
    // CanUpgrade needs a string to take its refusal; only the returned answer matters here.
    std::string refusal;
    return weapon && weapon->CanUpgrade(refusal);
}

Routine Tut_Home_UpgradeWeapon::IEProcess() {
    const auto detail = [] { return Home().IsWeaponDetailDisplayed(); };
    while (!m_Upgraded) {
        co_await IEOpenPage(Page::Equipment, LocalizationTutorial::Get(LocalizationTutorial::Tut_Home_UpgradeWeapon_1));
        if (Stopped()) co_return;
        const EquipmentsGroupV2::Item weapon = EquippedWeapon();
        // With no weapon equipped the card is null, Spotlight returns false and the lesson ends
        // unfinished.
        const Ref<RectTransform> card = weapon ? Home().WeaponCardUpgradeButton(*weapon) : nullptr;
        if (!Spotlight(card)) {
            StopLost();
            co_return;
        }
        co_await IEKeepLit(card, [detail] { return detail() || HasLeft(Page::Equipment); });
        if (!detail()) {
            TutorialsMgr()->ActiveFocus(false);
            continue;
        }

        co_await IEShowDialog(LocalizationTutorial::Get(LocalizationTutorial::Tut_Home_UpgradeWeapon_2),
                              PanelDialog::Spot::Mid, false);
        m_BtnUpgrade = Home().WeaponDetailUpgradeButton();
        const Ref<RectTransform> upgrade = m_BtnUpgrade ? m_BtnUpgrade->Owner().GetComponent<RectTransform>() : nullptr;
        if (!Spotlight(upgrade)) {
            StopLost();
            co_return;
        }
        // Added once per pass and removed again either by the press itself or below when the
        // detail closes without one, so repeated passes do not stack handlers on the button.
        // Spotlight has already ruled out a null button.
        m_BtnUpgrade->onClick.Add(this, &Tut_Home_UpgradeWeapon::BtnUpgrade_Pressed);
        // The detail may still close without the press, and the lesson then leads to the card again.
        co_await IEKeepLit(upgrade, [this, detail] { return m_Upgraded || !detail(); });
        if (!m_Upgraded) {
            m_BtnUpgrade->onClick.Remove(this, &Tut_Home_UpgradeWeapon::BtnUpgrade_Pressed);
            TutorialsMgr()->ActiveFocus(false);
            HideDialog();
        }
    }

    TutorialsMgr()->ActiveFocus(false);
    HideDialog();
    Stop(true);
}

void Tut_Home_UpgradeWeapon::BtnUpgrade_Pressed() {
    // The press is the lesson, whether or not the upgrade itself is paid for.
    m_BtnUpgrade->onClick.Remove(this, &Tut_Home_UpgradeWeapon::BtnUpgrade_Pressed);
    m_Upgraded = true;
}

}  // namespace BW
