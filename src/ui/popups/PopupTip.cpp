/*
 * Shows a tip and reports, on confirmation, whether the player wants to stop seeing it. Init locks
 * the popup and keeps the callback, the toggle updates m_StopShowingTip, and the confirm button
 * unlocks, closes and reports.
 */
#include "ui/popups/PopupTip.h"

#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupTip);

void PopupTip::Describe(Fields<PopupTip>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_TxtTitle", &PopupTip::m_TxtTitle);
    fields.Add("m_TxtContent", &PopupTip::m_TxtContent);
    fields.Add("m_BtnConfirm", &PopupTip::m_BtnConfirm);
    fields.Add("m_TogStopDisplay", &PopupTip::m_TogStopDisplay);
}

void PopupTip::OnStart() {
    // Switched off before the handler is added, so this reset does not reach
    // TogStopDisplay_Changed.
    m_TogStopDisplay->SetOn(false);
    m_TogStopDisplay->onValueChanged.Add(this, &PopupTip::TogStopDisplay_Changed);
    m_BtnConfirm->onClick.Add(this, &PopupTip::BtnConfrim_Pressed);
    m_StopShowingTip = m_TogStopDisplay->IsOn();
}

void PopupTip::Init(std::string title, std::string message, Action<bool> callback) {
    Lock(true);
    m_Callback = std::move(callback);
    m_TxtContent->SetText(std::move(message));
    m_TxtTitle->SetText(std::move(title));
}

void PopupTip::BtnConfrim_Pressed() {
    Lock(false);
    Back();
    // Comes last, so the callback runs when this popup has already been told to close.
    m_Callback(m_StopShowingTip);
}

}  // namespace BW::UI
