#pragma once

#include "support/ScreenTest.h"
#include "ui/panels/PanelController.h"

namespace BW::UI {
class PanelSelectEquipment;
class PopupActiveSkill;
class PopupPerk;
class PopupRefineCurrencies;
class PopupTalentStatistics;
class MessagePopup;
class PopupRepoints;
class PopupRewards;
}  // namespace BW::UI

namespace BW {

/// The equipment, skill and talent screens on an empty canvas, with a root that opens their popups as the home root
/// does, and that keeps every toast.
class ProgressionScreenTest : public ScreenTest {
protected:
    ProgressionScreenTest();

    /// A page of the pager, initialised as the home root initialises it.
    template <class T>
    Ref<T> ShowPage(const std::string& path) {
        const Ref<T> page = Show<T>(path);
        m_Root->Owner().SetAsLastSibling();
        page->Init();
        RunSeconds(0.5);
        return page;
    }

    /// Keeps what is saved, and starts again from it alone.
    void SaveAndRestart();

    /// The last toast of either kind; empty when there was none.
    std::string LastToast() const { return m_Toasts.empty() ? "" : m_Toasts.back(); }
    int ToastCount() const { return m_Toasts.Count(); }

    Ref<PanelController> m_Root;
    List<std::string> m_Toasts;

    // The popups, each a template until it is first opened.
    Ref<UI::PanelSelectEquipment> m_PanelSelectEquipment;
    Ref<UI::PopupPerk> m_PopupPerk;
    Ref<UI::PopupRefineCurrencies> m_PopupRefineCurrencies;
    Ref<UI::PopupActiveSkill> m_PopupActiveSkill;
    Ref<UI::PopupTalentStatistics> m_PopupTalentStatistics;
    Ref<UI::MessagePopup> m_MessagePopup;
    Ref<UI::PopupRepoints> m_PopupRepoints;
    Ref<UI::PopupRewards> m_PopupRewards;

private:
    void SupplyCalls();
};

}  // namespace BW
