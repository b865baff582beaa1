/*
 * Drives the pilot with short scripts and checks what they do to a small menu, the touches, the
 * clocks and the hash of the game state. SpawnMenu has to run before a script that taps a button,
 * as it builds the buttons and has their clicks counted in m_Clicks. Run carries out the lines in
 * order and throws PilotError at one it cannot carry out.
 */
#include "pilot/Pilot.h"

#include "engine/Runtime.h"
#include "engine/canvas/controls/Button.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Input.h"
#include "pilot/Reports.h"
#include "support/EngineTest.h"

namespace BW {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Notes the hour at each pause and resume, and the length of the longest frame.
class Sleeper : public Component {
public:
    List<int> hours;
    float longestFrame = 0;

private:
    void OnAppPause(bool) override { hours.push_back(Clock::Now().Hour()); }
    void OnUpdate() override { longestFrame = std::max(longestFrame, Time::UnscaledDelta()); }
};

class PilotTest : public EngineTest {
protected:
    /// Two panels with a button of the same name, one of them under a sheet.
    void SpawnMenu() {
        // The sheet spans 200 by 200 from the bottom left corner and so lies over Low/Go, while
        // Top/Row/Go is in the open.
        m_Menu = Spawn(R"({"Canvas": {}, "children": {
            "Top": {"children": {"Row": {"children": {"Go": {
                "RectTransform": {"anchor": "top-left", "size": [100, 50]}, "Image": {}, "Button": {}}}}}},
            "Low": {"children": {"Go": {
                "RectTransform": {"anchor": "bottom-left", "size": [100, 50]}, "Image": {}, "Button": {}}}},
            "Sheet": {"RectTransform": {"anchor": "bottom-left", "size": [200, 200]}, "Image": {"touchable": true}},
            "Hidden": {"active": false, "Image": {}, "Button": {}}
        }})");
        m_Menu->SetName("Menu");
        for (const Ref<Button>& button : m_Menu->GetComponentsInChildren<Button>()) {
            // Range leaves out its upper end, so a click adds exactly 1. The draw also moves the
            // random sequence on, which a plain count would not.
            button->onClick.Add([this] { m_Clicks += Random::Range(1, 2); });
        }
        RunFrames();
    }

    Pilot m_Pilot;
    Ref<SceneObject> m_Menu;
    int m_Clicks = 0;
};

TEST_F(PilotTest, TapsWhatAFingerCouldReachAndListsItAsAScreenshotShowsIt) {
    SpawnMenu();
    // Go alone fits two buttons, and the tap takes the one that is not covered. Top/Go may leave
    // out the Row between. The point 50 25 is inside the 100 by 50 button and 50 60 falls 10 below
    // it, so three of the four taps count.
    m_Pilot.Run("tap Go \n tap Top/Go \n # a comment \n\n tap 50 25 \n tap 50 60");
    EXPECT_EQ(m_Clicks, 3);

    const std::string listing = m_Pilot.Run("ui");
    EXPECT_THAT(listing, HasSubstr("Top/Row/Go 0,0 100x50\n"));
    EXPECT_THAT(listing, HasSubstr("Low/Go 0,1120 100x50 COVERED\n"));
}

TEST_F(PilotTest, ACommandThatCannotBeCarriedOutSaysWhy) {
    SpawnMenu();
    const std::pair<const char*, const char*> cases[] = {{"tap Low/Go", "tap Low/Go: it is covered"},
                                                         {"tap Hidden", "not on the screen"},
                                                         {"until visible Hidden", "after 120 s"},
                                                         {"until dawn breaks", "expected"},
                                                         {"dance", "no such command"},
                                                         {"wait", "missing"},
                                                         {"wait -1", "not a number"},
                                                         {"back 2", "too many"},
                                                         {"touch 1 hover 0 0", "expected"}};
    for (const auto& [line, reason] : cases) {
        EXPECT_THAT([&] { m_Pilot.Run(line); }, ThrowsMessage<PilotError>(HasSubstr(reason)));
    }
    EXPECT_EQ(m_Clicks, 0);
}

TEST_F(PilotTest, ATapLeavesAHeldFingerAlone) {
    SpawnMenu();
    m_Pilot.Run("touch 0 down 300 600 \n tap Go \n touch 0 move 310 600");
    EXPECT_EQ(m_Clicks, 1);
    ASSERT_EQ(Input::TouchCount(), 1);
    // The finger went from 300 to 310, so its delta is 10: the tap in between neither lifted it
    // nor changed its position.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(10, 0));
}

TEST_F(PilotTest, SkippingMovesEveryClockOnce) {
    const auto sleeper = SceneObject::Create("Sleeper")->AddComponent<Sleeper>();
    const DateTime start = Clock::Now();
    m_Pilot.Run("skip 3");

    // The pause falls at 10 and the resume at 13. The whole gap arrives as one frame of 3 * 3600 =
    // 10800 unscaled seconds, while Time::Elapsed() hardly moves.
    EXPECT_THAT(sleeper->hours, ElementsAre(10, 13));
    EXPECT_EQ((Clock::Now() - start).TotalHours(), 3);
    EXPECT_EQ(sleeper->longestFrame, 3 * 3600);
    EXPECT_LT(Time::Elapsed(), 1);
}

TEST_F(PilotTest, AQuitEndsThePlayUnlessAMonkeyAskedForIt) {
    SpawnMenu();
    m_Menu->Find("Top/Row/Go")->GetComponent<Button>()->onClick.Add(Runtime::RequestQuit);
    m_Pilot.Run("monkey 10");
    EXPECT_GT(m_Clicks, 5);

    // After the quit, state still answers in the same script, but a later wait is refused.
    m_Pilot.Run("tap Go \n state");
    EXPECT_THAT([&] { m_Pilot.Run("wait 1"); }, ThrowsMessage<PilotError>(HasSubstr("has quit")));
}

TEST_F(PilotTest, TheHashFollowsThePlayAndIgnoresDrawing) {
    const std::filesystem::path picture = Files::DataFolder() / "shot.png";
    const auto play = [&](const std::string& script) {
        Restart();
        SpawnMenu();
        m_Pilot.Run(script);
        return GameState()["hash"].AsText();
    };
    const std::string plain = play("tap Go \n wait 1");
    EXPECT_EQ(play("tap Go \n shot " + picture.string() + "\n wait 1"), plain);
    // No button lies at 300 300, so this play lacks the click that the plain one has.
    EXPECT_NE(play("tap 300 300 \n wait 1"), plain);
    EXPECT_TRUE(Files::Read(picture).value_or("").starts_with("\x89PNG"));
}

}  // namespace

}  // namespace BW
