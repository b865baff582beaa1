/*
 * Tests how a root panel stacks, covers, locks, closes and caches the panels pushed onto it, and
 * how message popups and the console's hidden taps behave. Two fading panels, A and B, lie beneath
 * a root that notes the reports it gets. A test pushes or closes panels, lets the fades end
 * through TakeReports and compares the notes, which are emptied each time, so a check sees only
 * what came since the last one.
 */
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Strings.h"
#include "engine/platform/DebugConsole.h"
#include "support/ScreenTest.h"
#include "ui/popups/SystemPanel.h"

namespace BW {
namespace {

/// Notes the reports that reach it: "+name" for a panel shown, "-name" for one hidden.
class ReportingRoot : public PanelController {
public:
    void OnAnyChildShow(PanelController& panel) override { reports += "+" + panel.Name(); }
    void OnAnyChildHide(PanelController& panel) override { reports += "-" + panel.Name(); }

    std::string reports;
};

REGISTER_COMPONENT(ReportingRoot);

class PanelsTest : public ScreenTest {
protected:
    // Game time stands still, as in a paused game, so the fades must run on real time.
    PanelsTest() { Time::SetScale(0); }

    Ref<PanelController> Fading(const std::string& name) {
        return Spawn<PanelController>(R"({"extends": "UI/Common/Panels#Popup", "name": ")" + name + "\"}",
                                      m_Root->Owner());
    }

    /// Lets every fade end.
    std::string TakeReports() {
        RunSeconds(1);
        return std::exchange(m_Root->reports, {});
    }

    // Must be declared before the two panels: members are built in this order, and Fading places
    // each panel beneath this root.
    Ref<ReportingRoot> m_Root = Show<ReportingRoot>(R"({"ReportingRoot": {}})");
    Ref<PanelController> m_A = Fading("A");
    Ref<PanelController> m_B = Fading("B");
};

TEST_F(PanelsTest, ACoveredPanelComesBackAndReportsArriveInOrder) {
    m_Root->PushPanel(m_A, true);
    EXPECT_TRUE(m_A->Owner().IsActive());
    EXPECT_EQ(TakeReports(), "+A");

    m_Root->PushPanel(m_B, true, true, false);
    // Straight after the push B is not yet on show. Once the fades have ended, B has reported
    // before A, and only then is A's object found inactive.
    EXPECT_FALSE(m_B->Displayed());
    EXPECT_EQ(TakeReports(), "+B-A");
    EXPECT_FALSE(m_A->Owner().IsActive());
    EXPECT_EQ(m_A->Index(), 1);

    m_Pilot.Tap("B/Close");
    EXPECT_EQ(TakeReports(), "+A-B");
    EXPECT_EQ(m_Root->StackCount(), 1);
}

TEST_F(PanelsTest, ALockedOrFadingPanelIsCoveredButNeverPopped) {
    m_Root->PushPanel(m_A, true);
    // Comes in the same frame as the push, while A is still fading in, so it must do nothing: the
    // report is "+A" with no "-A" after it.
    m_Root->Back();
    EXPECT_EQ(TakeReports(), "+A");

    m_A->Lock(true);
    m_Root->PushPanel(m_B, false);
    EXPECT_EQ(TakeReports(), "+B");
    // Takes B away but stops at A, which is locked and so stays on top of the stack and comes back
    // into view.
    m_Root->PopAllPanels();
    RunSeconds(1);
    EXPECT_TRUE(m_Root->TopPanel() == m_A && m_A->Displayed());
    EXPECT_FALSE(m_B->Displayed());
}

TEST_F(PanelsTest, BackClosesTheDeepestPanelFirst) {
    m_Root->PushPanelToTop(m_A);
    m_B->Owner().SetParent(m_A->Owner());
    // B goes onto A's own stack, not the root's. The root still names B as its highest panel, and
    // the first Back on A closes B, the second A itself.
    m_A->PushPanelToTop(m_B);
    EXPECT_EQ(TakeReports(), "+A+B");
    EXPECT_EQ(m_Root->GetHighestPanel(), m_B);

    m_A->Back();
    EXPECT_EQ(TakeReports(), "-B");
    m_A->Back();
    EXPECT_EQ(TakeReports(), "-A");
}

TEST_F(PanelsTest, ATemplateIsClonedOnceUnlessItIsForOneUse) {
    Time::SetScale(1);
    Assets::Put("Once", R"({"PanelController": {"useOnce": true}})");
    Ref<PanelController> once = Templates::Load<PanelController>("Once");
    Ref<PanelController> kept = Templates::Load<PanelController>("UI/Common/Panels#Popup");

    // Two requests for the same template give one clone. The template marked useOnce is cached
    // only while its clone is open: after the Back and the wait the cache no longer has it.
    EXPECT_EQ(m_Root->CreatePanel(kept), m_Root->CreatePanel(kept));
    const Ref<PanelController> clone = m_Root->PushPanelToTop(once);
    EXPECT_TRUE(once->Owner().IsTemplate());
    EXPECT_EQ(m_Root->GetCachedPanel(once), clone);
    RunFrames(2);
    clone->Back();
    RunSeconds(0.2f);
    EXPECT_FALSE(m_Root->GetCachedPanel(once));
}

TEST_F(PanelsTest, AMessageOpenedByAnActionKeepsItsOwnActions) {
    Ref<MessagePopup> popup = Templates::Load<MessagePopup>("UI/Common/MessagePopup");
    bool confirmed = false;
    // The second action of each message fails the test, so nothing here may run it.
    const auto ask = [&](std::string text, Action<> yes) {
        m_Root->PushPanelToTop(popup)->InitMessage(
            MakeShared<MessagePopup::Message>("Notice", text, yes, [] { FAIL(); }));
    };
    // The first answer opens the next question in the same popup while it is still being handled.
    // That question must keep its own action, so the first tap only changes the text and the
    // second one confirms.
    ask("Quit the battle?", [&] { ask("Are you sure?", [&] { confirmed = true; }); });
    RunSeconds(1);
    popup->Back();
    CheckScreen(m_Pilot, "MessagePopup");

    m_Pilot.Run("tap BtnYes \n wait 1");
    EXPECT_EQ(TextOf("Content"), "Are you sure?");
    m_Pilot.Run("tap BtnYes \n wait 1");
    EXPECT_TRUE(confirmed);
}

TEST_F(PanelsTest, TheSystemPanelShowsQueuedMessagesOneAfterAnother) {
    const auto system = Spawn<SystemPanel>(R"({"extends": "App/SystemPanel"})");
    std::string answered;
    const auto message = [&](std::string name) {
        return MakeShared<MessagePopup::Message>(name, [&answered, name] { answered += name; }, nullptr);
    };
    const auto first = message("1");
    // The first message is queued twice but shown once, so two taps answer "12" and leave the
    // stack empty.
    for (const auto& queued : {first, first, message("2")}) system->ShowMessagePopup(queued);

    m_Pilot.Run("wait 1 \n tap BtnYes \n wait 1 \n tap BtnYes \n wait 1");
    EXPECT_EQ(answered, "12");
    EXPECT_EQ(system->StackCount(), 0);
}

TEST_F(PanelsTest, OnlyTheWholeTapSequenceUnlocksTheConsoleAndEveryTapReachesTheControlsBelow) {
    // Controls in both bottom corners, as the home screen's outermost tabs are.
    int clicks = 0;
    for (const char* anchor : {"bottom-left", "bottom-right"}) {
        Show<Button>(
            Format(R"({{"RectTransform": {{"anchor": "{0}", "size": 160}}, "Image": {{}}, "Button": {{}}}})", anchor))
            ->onClick.Add(this, [&clicks] { ++clicks; });
    }
    const auto system = Spawn(R"({"extends": "App/SystemPanel"})");
    RunFrames();
    // Each digit names a trigger, so '1' taps the middle of "Trigger1". The touch goes to a place
    // on the screen, where a button lies below as well.
    const auto tap = [&](std::string_view buttons) {
        for (const char button : buttons) {
            m_Pilot.Tap(system->FindDescendant(std::string("Trigger") + button)
                            ->GetComponent<RectTransform>()
                            ->ScreenBox()
                            .Center());
        }
    };
    // The first nine taps follow the sequence that unlocks, but with a 2 in the ninth place, where
    // a 1 belongs. The next nine are right but one short, so after 8 + 1 + 9 = 18 taps the console
    // is still locked.
    tap("11122111"
        "2"
        "111221111");
    EXPECT_FALSE(DebugConsole::IsInitialized());
    EXPECT_EQ(clicks, 18);
    tap("2");
    EXPECT_TRUE(DebugConsole::IsInitialized());
    EXPECT_EQ(clicks, 19);
}

}  // namespace
}  // namespace BW
