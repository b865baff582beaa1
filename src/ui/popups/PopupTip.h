#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Label;
class Toggle;
}  // namespace Engine

namespace Orvik::Components {
class SimpleTMPButton;
}

namespace BW::UI {

/// A tip, with a toggle that asks for it not to be shown again.
class PopupTip final : public TesselonPanel {
public:
    static void Describe(Fields<PopupTip>& fields);

    using TesselonPanel::Init;

    /// The callback is given the toggle's state when the player confirms.
    void Init(std::string title, std::string message, Action<bool> callback);

    void BtnConfrim_Pressed();
    void TogStopDisplay_Changed(bool on) { m_StopShowingTip = on; }

private:
    void OnStart() override;

    Ref<Label> m_TxtTitle;
    Ref<Label> m_TxtContent;
    Ref<SimpleTMPButton> m_BtnConfirm;
    Ref<Toggle> m_TogStopDisplay;
    Action<bool> m_Callback;
    bool m_StopShowingTip = false;
};

}  // namespace BW::UI
