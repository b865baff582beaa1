/*
 * Connects the switches and buttons of the settings panel to the stored options. OnStart adds the
 * handlers once, while OnEnable brings the parts that may have changed since the last visit up to
 * date and listens for language changes until OnDisable. Language changes and sign-in results both
 * end in RefreshLoginButton, which reads the current state anew. The developer tools take two
 * steps: enough presses on the hidden button initialise DebugConsole, and m_BtnDev, whose
 * visibility is decided in OnEnable, then opens the debug panel.
 */
#include "screens/home/settings/PanelSettings.h"

#include "data/GameData.h"
#include "data/config/ConfigGroup.h"
#include "data/settings/GameSettings.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Device.h"
#include "framework/audio/AudioManager.h"
#include "framework/platform/QNative.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/root/PanelHome.h"
#include "services/players/GameServices.h"
#include "ui/popups/PanelLocalization.h"
#include "ui/widgets/CustomToggleSlider.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelSettings);

namespace {

using Texts = LocalizationCommon;

ConfigGroup& Config() {
    return GameData::Instance()->ConfigGroup();
}

}  // namespace

// The names are plain strings, so renaming a member does not rename its key. m_DevPressThreshold
// is listed and can be set from outside, while m_DevTrigger is mere run-time state and is left
// out.
void PanelSettings::Describe(Fields<PanelSettings>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_TogMusic", &PanelSettings::m_TogMusic);
    fields.Add("m_TogSFX", &PanelSettings::m_TogSFX);
    fields.Add("m_TogNotification", &PanelSettings::m_TogNotification);
    fields.Add("m_TogPostprocessing", &PanelSettings::m_TogPostprocessing);
    fields.Add("m_TogUnderMist", &PanelSettings::m_TogUnderMist);
    fields.Add("m_BtnTerm", &PanelSettings::m_BtnTerm);
    fields.Add("m_BtnPrivacy", &PanelSettings::m_BtnPrivacy);
    fields.Add("m_BtnDev", &PanelSettings::m_BtnDev);
    fields.Add("m_TxtVersion", &PanelSettings::m_TxtVersion);
    fields.Add("m_BtnActiveDebug", &PanelSettings::m_BtnActiveDebug);
    fields.Add("m_BtnLoginGameService", &PanelSettings::m_BtnLoginGameService);
    fields.Add("m_BtnLanguage", &PanelSettings::m_BtnLanguage);
    fields.Add("m_PanelLocalization", &PanelSettings::m_PanelLocalization);
    fields.Add("m_DevPressThreshold", &PanelSettings::m_DevPressThreshold);
    fields.Add("m_PolicyLink", &PanelSettings::m_PolicyLink);
}

void PanelSettings::OnStart() {
    m_BtnDev->onClick.Add(this, [] {
        if (const Ref<PanelHome> home = PanelHome::Instance()) home->ShowDebugPanel();
    });
    m_BtnPrivacy->onClick.Add(this, &PanelSettings::BtnPrivacy_Pressed);
    m_BtnTerm->onClick.Add(this, &PanelSettings::BtnTerm_Pressed);
    m_BtnLanguage->onClick.Add(this, &PanelSettings::BtnLanguage_Pressed);
    m_BtnLoginGameService->onClick.Add(this, &PanelSettings::BtnLoginGameService_Pressed);
    // The same handler serves the inactive state, which RefreshLoginButton sets once the player is
    // signed in, so a press then still reaches GameServices::Init.
    m_BtnLoginGameService->SetInactiveStateAction(Bind(this, &PanelSettings::BtnLoginGameService_Pressed));
    m_BtnActiveDebug->onClick.Add(this, &PanelSettings::BtnActiveDebug_Pressed);
    BindToggles();
    // Version 1.2 with version code 34 reads "v1.2.34".
    m_TxtVersion->SetText(Format("v{0}.{1}", Device::Version(), QNative::getVersionCode()));
}

void PanelSettings::BindToggles() {
    // Must stay a reference to the shared settings: the handlers below capture it and run long
    // after this method has returned, so a local copy would dangle.
    GameSettings::GPU& graphic = GameSettings::Graphic();
    // Each switch takes its stored value without notifying, and only then gets its handler, so
    // filling the panel neither saves nor applies anything.
    m_TogMusic->SetOnWithoutNotify(Config().EnabledMusic());
    m_TogMusic->onValueChanged.Add(this, [](bool on) {
        Config().SetEnabledMusic(on);
        // The choice is stored first and then applied to the running audio. Without an
        // AudioManager it is only stored.
        if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->EnableMusic(on);
    });
    m_TogNotification->SetOnWithoutNotify(Config().EnabledNoti());
    m_TogNotification->onValueChanged.Add(this, [](bool on) { Config().SetEnabledNoti(on); });
    m_TogSFX->SetOnWithoutNotify(Config().EnabledSFX());
    m_TogSFX->onValueChanged.Add(this, [](bool on) {
        Config().SetEnabledSFX(on);
        if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->EnableSFX(on);
    });
    // Post-processing and battle shadows go together, and the switch shows the shadows'.
    m_TogPostprocessing->SetOnWithoutNotify(graphic.battleShadow.Value());
    // Writes both options even if they differed before. With post-processing on and shadows off
    // the switch starts as off, and turning it on sets both.
    m_TogPostprocessing->onValueChanged.Add(this, [&graphic](bool on) {
        graphic.postProcessing.SetValue(on);
        graphic.battleShadow.SetValue(on);
    });
    m_TogUnderMist->SetOnWithoutNotify(graphic.landscape.Value());
    m_TogUnderMist->onValueChanged.Add(this, [&graphic](bool on) { graphic.landscape.SetValue(on); });
}

void PanelSettings::OnEnable() {
    // Presses count within one visit only; closing and reopening the panel starts again from zero.
    m_DevTrigger = 0;
    m_BtnDev->Owner().SetActive(DebugConsole::IsInitialized());
    RefreshLoginButton();
    // Called directly because the language may have changed while the panel was disabled and not
    // listening.
    OnLanguageChanged();
    Texts::OnLanguageChanged().Add(this, &PanelSettings::OnLanguageChanged);
}

void PanelSettings::OnDisable() {
    TesselonPanel::OnDisable();
    Texts::OnLanguageChanged().Remove(this, &PanelSettings::OnLanguageChanged);
}

void PanelSettings::BtnLanguage_Pressed() {
    PushPanelToTop(m_PanelLocalization);
}

void PanelSettings::BtnLoginGameService_Pressed() {
    // The callback ignores its result, since RefreshLoginButton asks GameServices itself; success
    // and failure take the same path.
    GameServices::Init(Bind(this, [this](bool) { RefreshLoginButton(); }));
}

void PanelSettings::RefreshLoginButton() {
    // There is no signing out: the button only says that the player is signed in.
    const bool signedIn = GameServices::IsInitialized();
    m_BtnLoginGameService->LabelTMP()->SetText(
        LocalizationCommon::Get(signedIn ? LocalizationCommon::LOGOUT : LocalizationCommon::LOGIN));
    m_BtnLoginGameService->SetEnable(!signedIn);
}

void PanelSettings::OnLanguageChanged() {
    // A language without a label leaves the button's earlier text in place.
    if (const std::optional<std::string> label = PanelLocalization::LanguageLabel(Texts::CurrentLanguage())) {
        m_BtnLanguage->LabelTMP()->SetText(*label);
    }
    RefreshLoginButton();
}

void PanelSettings::OpenPolicy() {
    // An empty link makes both policy buttons do nothing.
    if (!m_PolicyLink.empty()) Device::OpenUrl(m_PolicyLink);
}

void PanelSettings::BtnActiveDebug_Pressed() {
    // The count is raised before the comparison, so with a threshold of 10 the first ten presses
    // return and the eleventh opens the console. The reset below then asks for another eleven.
    if (++m_DevTrigger <= m_DevPressThreshold) return;
    DebugConsole::Init();
    m_DevTrigger = 0;
}

}  // namespace BW::UI
