/*
 * Works the settings panel by taps and checks that its switches, language choice, sign-in and
 * developer button reach the configuration, the language manager, the player services and the
 * console. The fixture creates a root and loads the panel before a test body starts, but the panel
 * is not on screen until Open pushes it, so a test has to call Open before its first tap. Some
 * effects are checked at once, others only after a relaunch or when the panel is next opened.
 */
#include "data/config/ConfigGroup.h"
#include "data/settings/GameSettings.h"
#include "engine/platform/DebugConsole.h"
#include "engine/scene/Templates.h"
#include "localization/Languages.h"
#include "localization/LocalizationCommon.h"
#include "localization/LocalizationsManager.h"
#include "screens/home/settings/PanelSettings.h"
#include "services/local/LocalPlayers.h"
#include "services/players/GameServices.h"
#include "support/ScreenTest.h"
#include "ui/popups/PanelLocalization.h"
#include "ui/widgets/SimpleButton.h"

namespace BW {
namespace {

using Texts = LocalizationCommon;

class SettingsPanelTest : public ScreenTest {
protected:
    Ref<UI::PanelSettings> Open() {
        m_Root->PushPanelToTop(m_Panel);
        RunSeconds(0.5);
        return m_Panel;
    }

    void Close() {
        m_Root->PopTillNoPanel(*m_Panel);
        RunSeconds(0.5);
    }

    // These initialisers run after the base constructor and in the order of declaration, so the
    // root is there before the panel is loaded.
    Ref<PanelController> m_Root =
        Show<PanelController>(R"({"PanelController": {}, "RectTransform": {"anchor": "stretch"}})");
    Ref<UI::PanelSettings> m_Panel = Templates::Load<UI::PanelSettings>("UI/Home/Settings/PanelSettings");
};

TEST_F(SettingsPanelTest, SwitchesAreKeptAcrossARestart) {
    Open();
    EXPECT_TRUE(Game().ConfigGroup().EnabledMusic());
    CheckScreen(m_Pilot, "PanelSettings");
    // Music, alerts and shadows are switched. Sound effects and landscape are left alone and have
    // to keep their values.
    m_Pilot.Tap("Music/Switch");
    m_Pilot.Tap("Alerts/Switch");
    m_Pilot.Tap("Shadows/Switch");
    RunSeconds(0.2);
    EXPECT_FALSE(Game().ConfigGroup().EnabledMusic());
    EXPECT_TRUE(Game().ConfigGroup().EnabledSFX()) << "only what was touched";
    EXPECT_FALSE(Game().ConfigGroup().EnabledNoti());
    EXPECT_FALSE(GameSettings::Graphic().postProcessing.Value()) << "the shadows' switch takes post-processing along";
    EXPECT_FALSE(GameSettings::Graphic().battleShadow.Value());
    EXPECT_TRUE(GameSettings::Graphic().landscape.Value());

    // The values are read back from the settings themselves, without opening the panel, so they
    // must have been loaded at the start.
    Relaunch();
    EXPECT_FALSE(Game().ConfigGroup().EnabledMusic());
    EXPECT_FALSE(Game().ConfigGroup().EnabledNoti());
    EXPECT_TRUE(Game().ConfigGroup().EnabledSFX());
    EXPECT_FALSE(GameSettings::Graphic().battleShadow.Value());
}

TEST_F(SettingsPanelTest, TheLanguageButtonNamesTheLanguage) {
    Open();
    EXPECT_EQ(TextOf("Language/Button/Label"), Texts::Get(Texts::LANGUAGE_EN));
    m_Pilot.Tap("Language/Button");
    RunSeconds(1);
    const auto rows = m_Panel->Owner().GetComponentsInChildren<UI::LanguageToggle>();
    // One row for each known language. The assert also guards the fixed index below.
    ASSERT_EQ(rows.Count(), std::ssize(Languages::kAll));
    // Row 7, counted from 0, has to be Russian; a language put in ahead of it would shift the row
    // and fail the checks that follow.
    m_Pilot.Tap(rows[7]->Name());
    m_Pilot.Tap("BtnConfirm");
    RunSeconds(1);
    EXPECT_EQ(LocalizationsManager::CurrentLanguage(), "russian (ru)");
    EXPECT_EQ(TextOf("Language/Button/Label"), Texts::Get(Texts::LANGUAGE_RU));
    EXPECT_EQ(TextOf("Account/Button/Label"), "Войти") << "the sign-in button speaks the new language too";

    EXPECT_FALSE(UI::PanelLocalization::LanguageLabel("klingon (tlh)")) << "an unknown name leaves the label alone";
    // The bare name without a code in brackets is accepted too, and gets the LANGUAGE_TC label.
    EXPECT_EQ(UI::PanelLocalization::LanguageLabel("chinese"), Texts::Get(Texts::LANGUAGE_TC));
}

TEST_F(SettingsPanelTest, SignInOnlySaysSoAndNeverSignsOut) {
    // The local service fails first and is set to work further down, so one and the same panel
    // meets both outcomes.
    PerRun<LocalPlayers>().behaviour = Behaviour::Fail;
    Open();
    // Looks the point up anew at each call, since the button may have changed after a sign-in.
    const auto button = [] { return Pilot::TouchPoint("Account/Button"); };
    EXPECT_EQ(TextOf("Account/Button/Label"), "Login");
    m_Pilot.Tap("Account/Button");
    RunSeconds(0.5);
    EXPECT_FALSE(GameServices::IsInitialized());
    EXPECT_EQ(TextOf("Account/Button/Label"), "Login") << "a failed sign-in changes nothing";

    PerRun<LocalPlayers>().behaviour = Behaviour::Work;
    m_Pilot.Tap("Account/Button");
    RunSeconds(0.5);
    EXPECT_TRUE(GameServices::IsInitialized());
    EXPECT_EQ(TextOf("Account/Button/Label"), "Logout");
    // Without a touch point the dereference below would be invalid, so the test stops here in that
    // case.
    ASSERT_TRUE(button());
    m_Pilot.Tap(*button());
    RunSeconds(0.5);
    EXPECT_TRUE(GameServices::IsInitialized()) << "the disabled button signs in again, never out";
}

TEST_F(SettingsPanelTest, TheVersionLineOpensTheDeveloperButtonNextTime) {
    Open();
    EXPECT_FALSE(Pilot::IsVisible("Window/Dev"));
    // Ten presses leave the console closed, and the eleventh opens it.
    for (int press = 0; press < 10; ++press) m_Pilot.Tap("Version");
    EXPECT_FALSE(DebugConsole::IsInitialized()) << "ten presses are not enough";
    m_Pilot.Tap("Version");
    EXPECT_TRUE(DebugConsole::IsInitialized());
    RunSeconds(0.2);
    EXPECT_FALSE(Pilot::IsVisible("Window/Dev")) << "only the next time the panel opens";
    // Whether the developer button shows is settled on opening, so the panel has to be closed and
    // opened once more.
    Close();
    Open();
    EXPECT_TRUE(Pilot::IsVisible("Window/Dev"));
}

}  // namespace
}  // namespace BW
