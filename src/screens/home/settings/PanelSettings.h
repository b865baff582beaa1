#pragma once

#include "ui/panels/TesselonPanel.h"

namespace Engine {
class Label;
}

namespace Orvik::Components {
class CustomToggleSlider;
class JustButton;
class SimpleTMPButton;
}  // namespace Orvik::Components

namespace BW::UI {

class PanelLocalization;

/// The home settings: sound, music and reminders, two graphics options, the language, sign-in, the policy page and
/// the version. A hidden button, pressed often enough, opens the way to the developer tools.
class PanelSettings final : public TesselonPanel {
public:
    static void Describe(Fields<PanelSettings>& fields);

    void BtnLanguage_Pressed();
    void BtnLoginGameService_Pressed();
    void RefreshLoginButton();
    void OnLanguageChanged();
    void BtnTerm_Pressed() { OpenPolicy(); }
    void BtnPrivacy_Pressed() { OpenPolicy(); }
    void BtnActiveDebug_Pressed();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void BindToggles();
    void OpenPolicy();

    Ref<CustomToggleSlider> m_TogMusic;
    Ref<CustomToggleSlider> m_TogSFX;
    Ref<CustomToggleSlider> m_TogNotification;
    Ref<CustomToggleSlider> m_TogPostprocessing;
    Ref<CustomToggleSlider> m_TogUnderMist;
    Ref<JustButton> m_BtnTerm;
    Ref<JustButton> m_BtnPrivacy;
    Ref<JustButton> m_BtnDev;
    Ref<Label> m_TxtVersion;
    Ref<JustButton> m_BtnActiveDebug;
    Ref<SimpleTMPButton> m_BtnLoginGameService;
    Ref<SimpleTMPButton> m_BtnLanguage;
    Ref<PanelLocalization> m_PanelLocalization;

    /// Presses counted on the hidden button.
    int m_DevTrigger = 0;
    /// Presses past which the hidden button opens the debug console.
    int m_DevPressThreshold = 10;
    /// One page holds both the terms and the privacy policy.
    std::string m_PolicyLink;
};

}  // namespace BW::UI
