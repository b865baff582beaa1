/*
 * Sets up a stage on which equipment, skill and talent screens can be tested without the home
 * screen. A panel controller serves as the root, the popups are loaded from their templates, and
 * the shared call tables are filled with lambdas that push those popups onto the root or record
 * toasts. The lambdas hold this fixture's pointer, so they may be called only while it lives.
 */
#include "screens/home/ProgressionScreenTest.h"

#include "engine/scene/Templates.h"
#include "screens/home/equipment/PanelSelectEquipment.h"
#include "screens/home/equipment/PopupPerk.h"
#include "screens/home/equipment/PopupRefineCurrencies.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "screens/home/skills/PopupActiveSkill.h"
#include "screens/home/talents/PopupTalentStatistics.h"
#include "ui/popups/HomeCalls.h"
#include "ui/popups/PopupRepoints.h"
#include "ui/popups/PopupRewards.h"

namespace BW {

// Done on construction, so the calls are in place before a test's body opens a screen that uses
// them.
ProgressionScreenTest::ProgressionScreenTest() {
    SupplyCalls();
}

void ProgressionScreenTest::SupplyCalls() {
    m_Root = Show<PanelController>(R"({"PanelController": {}, "RectTransform": {"anchor": "stretch"}})");
    // Each popup is loaded once and pushed again on every call, so the lambdas below hand it fresh
    // data each time.
    m_PanelSelectEquipment = Templates::Load<UI::PanelSelectEquipment>("UI/Home/Equipment/PanelSelectEquipment");
    m_PopupPerk = Templates::Load<UI::PopupPerk>("UI/Home/Equipment/PopupPerk");
    m_PopupRefineCurrencies = Templates::Load<UI::PopupRefineCurrencies>("UI/Home/Equipment/PopupRefineCurrencies");
    m_PopupActiveSkill = Templates::Load<UI::PopupActiveSkill>("UI/Home/Skills/PopupActiveSkill");
    m_PopupTalentStatistics = Templates::Load<UI::PopupTalentStatistics>("UI/Home/Talents/PopupTalentStatistics");
    m_MessagePopup = Templates::Load<UI::MessagePopup>("UI/Common/MessagePopup");
    m_PopupRepoints = Templates::Load<UI::PopupRepoints>("UI/Common/PopupRepoints");
    m_PopupRewards = Templates::Load<UI::PopupRewards>("UI/Common/PopupRewards");

    // Both toast routes append to the same list, so a test sees all messages in the order they
    // came.
    HomeCalls::Get().showWarningToast = [this](std::string text) { m_Toasts.push_back(std::move(text)); };
    UI::ProgressionCalls& calls = UI::ProgressionCalls::Get();
    calls.showToast = [this](std::string text) { m_Toasts.push_back(std::move(text)); };
    calls.showMessagePopup = [this](Shared<UI::MessagePopup::Message> message) {
        m_Root->PushPanelToTop(m_MessagePopup)->InitMessage(std::move(message));
    };
    calls.showSpentCurrencyPopup = [this](int currency, int cost, Shared<UI::MessagePopup::Message> message) {
        m_Root->PushPanelToTop(m_PopupRepoints)->Ini(currency, cost, std::move(message));
    };
    calls.showPopupRewards = [this](RewardList rewards) { m_Root->PushPanelToTop(m_PopupRewards)->Init(rewards); };
    calls.showSelectEquipmentPanel = [this](Shared<EquipmentItemData> item) {
        m_Root->PushPanelToTop(m_PanelSelectEquipment)->Init(std::move(item));
    };
    calls.showPopupPerk = [this](Shared<EquipmentItemData> item, Shared<WeaponPerkDefinition> perk) {
        m_Root->PushPanelToTop(m_PopupPerk)->Init(std::move(item), std::move(perk));
    };
    // Pushed without an Init, since the caller has no data to pass.
    calls.showPopupRefineCurrencies = [this] { m_Root->PushPanelToTop(m_PopupRefineCurrencies); };
    calls.showPopupActiveSkill = [this](Ref<ActiveSkillData> skill) {
        m_Root->PushPanelToTop(m_PopupActiveSkill)->Init(std::move(skill));
    };
    calls.showPopupTalentStatistics = [this] { m_Root->PushPanelToTop(m_PopupTalentStatistics); };
}

// A change that nobody asked to save is lost here, which lets a test notice a forgotten request.
// The wait must stay longer than the saver's, or requested saves would be lost too.
void ProgressionScreenTest::SaveAndRestart() {
    // Past the saver's wait, so that only what was asked to be saved is kept.
    RunSeconds(6);
    KillAndRelaunch();
}

}  // namespace BW
