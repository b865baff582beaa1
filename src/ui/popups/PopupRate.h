#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Orvik::Components {
class JustButton;
}

namespace BW::UI {

/// Asks the player to rate the game, and records the answer.
class PopupRate final : public TesselonPanel {
public:
    static void Describe(Fields<PopupRate>& fields);

    void BtnRate_Pressed() { Answer(true); }
    void BtnLater_Pressed() { Answer(false); }
    void Back() override;

private:
    void OnEnable() override { Lock(true); }
    void OnStart() override;
    void AfterShowing() override;

    void Answer(bool rated);

    Ref<JustButton> m_BtnLater;
    Ref<JustButton> m_BtnRate;
    bool m_Rated = false;
};

}  // namespace BW::UI
