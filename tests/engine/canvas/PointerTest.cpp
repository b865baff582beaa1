/*
 * Drives simulated fingers over canvases and checks which controls hear them, in what order, and
 * what scroll views, scrollbars and toggles make of it. The helpers of PointerTest queue a touch
 * with Input and then run frames, so its effects can be read as soon as they return. Objects are
 * added to one shared canvas, where a later one lies in front of an earlier one. FingerLog keeps
 * the calls it gets as words, which makes their order comparable.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/ToggleGroup.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// Notes what it hears.
class FingerLog : public Component, public PressHandler, public DragHandler {
public:
    // Only this note carries the finger's id, so that a press by a second finger could be told
    // from the first.
    void OnPointerDown(const PointerEvent& event) override { heard.push_back(fmt::format("down {}", event.pointerId)); }
    void OnPointerUp(const PointerEvent&) override { heard.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { heard.push_back("click"); }
    void OnBeginDrag(const PointerEvent&) override { heard.push_back("begin"); }
    void OnDrag(const PointerEvent&) override { heard.push_back("drag"); }
    void OnEndDrag(const PointerEvent&) override { heard.push_back("end"); }

    List<std::string> heard;
};

REGISTER_COMPONENT(FingerLog);

class PointerTest : public EngineTest {
protected:
    template <class T = Button>
    Ref<T> Add(std::string json) {
        return Spawn<T>(std::move(json), m_Canvas);
    }

    static void Press(Vec2 pixel, int id = 0) {
        Input::PressTouch(id, pixel);
        RunFrames();
    }

    static void Move(Vec2 pixel, int id = 0) {
        Input::MoveTouch(id, pixel);
        RunFrames();
    }

    static void Release(Vec2 pixel, int id = 0) {
        Input::ReleaseTouch(id, pixel);
        RunFrames();
    }

    static void Swipe(Vec2 from, Vec2 by, int frames) {
        Press(from);
        // Equal steps, a frame for each: by (10, 200) in 8 frames moves the finger (1.25, 25) at a
        // time. The last step lands on the point where the finger is then released.
        for (int i = 1; i <= frames; ++i) Move(from + by * float(i) / float(frames));
        Release(from + by);
    }

    // With no frames the loop in Swipe is skipped, so nothing is divided by zero and the finger
    // goes down and up on one point.
    static void Tap(Vec2 pixel) { Swipe(pixel, {}, 0); }

    /// A list of 2000 units in a view of 500, whose first 300 are a button, on the first of three pages.
    Ref<ScrollView> AddPagedList() {
        // The list fills the pixels from (0, 0) to (500, 500), and its row starts at heights 200
        // to 500. The content can scroll by 2000 - 500 = 1500 units. The pages are 3 * 540 = 1620
        // wide, so the pager has room to move sideways.
        return Add<ScrollView>(
            R"({"Image": {}, "ScrollView": {"content": "Pages", "horizontal": true, "vertical": false},
          "children": {"Pages": {"RectTransform": {"anchor": "left-stretch", "size": [1620, 0]}, "children": {
            "List": {"RectTransform": {"anchor": "bottom-left", "size": 500}, "Image": {}, "ClipMask": {},
              "ScrollView": {"content": "Content", "verticalScrollbar": "Bar"}, "children": {
                "Bar": {"Scrollbar": {}},
                "Content": {"RectTransform": {"anchor": "top-stretch", "size": [0, 2000]}, "children": {
                  "Row": {"RectTransform": {"anchor": "top-stretch", "size": [0, 300]}, "Image": {}, "Button": {}}}}}}}}}})");
    }

    // The centre of the canvas of 540 by 1170 pixels, where a default rectangle lies from (220,
    // 535) to (320, 635).
    const Vec2 kMiddle{270, 585};
    Ref<SceneObject> m_Canvas = Spawn(R"({"Canvas": {}})");
};

TEST_F(PointerTest, AClickNeedsBothEndsOnAnInteractableButton) {
    // The zero scale in depth leaves the transform without an inverse, and the clear image shows
    // nothing, yet both must take touches. The icon lies in front, so a press on it has to find
    // its way to the button above it in the tree.
    const auto button = Add(R"({"RectTransform": {}, "scale": [1, 1, 0], "Image": {"color": "clear"}, "Button": {},
        "CanvasGroup": {}, "children": {"Icon": {"Image": {"touchable": true}}}})");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    Swipe(kMiddle, {40, 0}, 2);
    EXPECT_EQ(clicks, 1) << "a finger may wander where nothing drags";

    // From 270 the finger now ends at 330, past the button's edge at 320, whereas the 40 before
    // ended at 310, still inside.
    Swipe(kMiddle, {60, 0}, 2);
    Press(kMiddle);
    // A cancelled touch ends the press without a click.
    Input::CancelTouches();
    RunFrames(2);
    EXPECT_FALSE(button->IsPressed());
    button->SetEnabled(false);
    Tap(kMiddle);
    button->SetEnabled(true);
    button->GetComponent<CanvasGroup>()->SetInteractable(false);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, FingersAreHeardApartAndInOrder) {
    const auto stick = Add<FingerLog>(R"({"Image": {"touchable": true}, "FingerLog": {}})");
    const auto button = Add(R"({"RectTransform": {}, "Image": {}, "Button": {}})");
    // The button is destroyed from within its own click, so the release must get by without it
    // afterwards; the reference then tests false.
    button->onClick.Add([&] { button->Owner().DestroyImmediately(); });

    Press({100, 100});
    // Five pixels are too few to begin a drag, so nothing is noted until the move to 150. The
    // stick takes the drag itself and so still gets its click, between "up" and "end".
    Move({105, 100});
    Press(kMiddle, 1);
    Move({150, 100});
    Release(kMiddle, 1);
    EXPECT_FALSE(button);
    Release({150, 100});
    EXPECT_THAT(stick->heard, ElementsAre("down 0", "begin", "drag", "up", "click", "end"));
}

TEST_F(PointerTest, WhatLiesInFrontDecidesWhetherAControlCanBeReached) {
    const auto button = Add(R"({"RectTransform": {}, "Image": {}, "Button": {}})");
    // Each cover is spawned after the button and so lies in front of it. The one of size 40 hides
    // the button's middle but not its rim, so a touch point has to be sought beyond the centre; a
    // negative size covers nothing.
    const std::pair<const char*, bool> covers[] = {
        {R"({"Image": {}})", true},
        {R"({"Image": {"touchable": true, "color": "clear"}})", false},
        {R"({"Image": {"touchable": true}, "CanvasGroup": {"blocksTouches": false}})", true},
        {R"({"Image": {"touchable": true}, "Canvas": {"enabled": false}})", true},
        {R"({"Image": {"touchable": true}, "Canvas": {"order": -1}})", true},
        {R"({"Image": {"touchable": true}, "scale": 0})", true},
        {R"({"Image": {"touchable": true}, "RectTransform": {"size": -500}})", true},
        {R"({"Image": {"touchable": true}, "RectTransform": {"size": 40}})", true},
        {R"({"ClipMask": {"padding": [400, 0, 0, 0]}, "children": {"In": {"Image": {"touchable": true}}}})", true},
    };
    for (const auto& [json, reachable] : covers) {
        const Ref<SceneObject> cover = Spawn(json, m_Canvas);
        EXPECT_EQ(Canvases::TouchPoint(button->Owner()).has_value(), reachable) << json;
        EXPECT_EQ(Canvases::VisibleControls().front().touchPoint.has_value(), reachable) << json;
        // A cover left behind would decide the next case too.
        cover->DestroyImmediately();
    }
    m_Canvas->AddComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_FALSE(Canvases::VisibleBox(button->Owner()));
}

TEST_F(PointerTest, AWorldCanvasIsTouchedWhereItsCameraShowsIt) {
    const auto camera =
        Spawn<Camera>(R"({"tag": "MainCamera", "position": [0, 6, -8], "rotation": [35, 0, 0], "Camera": {}})");
    const auto button = Spawn<Button>(R"({"position": [1, 0, 0], "rotation": [0, 40, 0], "scale": 0.01,
        "RectTransform": {"size": 200}, "Canvas": {"mode": "World"}, "Image": {}, "Button": {}})");
    const auto pixelOf = [&](Vec3 local) { return Vec2(camera->WorldToScreen(button->Owner().TransformPoint(local))); };
    EXPECT_EQ(button->Owner().Position(), Vec3(1, 0, 0));
    // The canvas is 200 units wide about its origin, so its edge is at 100: 98 hits and 102
    // misses. At a scale of 0.01 these points are only 0.04 world units apart.
    EXPECT_TRUE(Canvases::HitTest(pixelOf({98, -98, 0})));
    EXPECT_FALSE(Canvases::HitTest(pixelOf({102, -98, 0})));
}

TEST_F(PointerTest, AListTakesDragsAlongItAndPassesOnThoseAcross) {
    // With game time stopped, the glide checked below shows that scrolling does not depend on the
    // time scale.
    Time::SetScale(0);
    const auto pager = AddPagedList();
    const auto list = m_Canvas->FindDescendant("List")->GetComponent<ScrollView>();
    int clicks = 0;
    m_Canvas->GetComponentInChildren<Button>()->onClick.Add([&] { ++clicks; });

    Swipe({250, 250}, {10, 200}, 8);
    EXPECT_EQ(clicks, 0) << "though the finger never left the row";
    RunSeconds(0.2f);
    EXPECT_GT(list->Content()->AnchoredPosition().y, 350) << "it glides on";
    EXPECT_EQ(pager->Content()->AnchoredPosition().x, 0);
    EXPECT_FALSE(Canvases::HitTest({250, 520})->GetComponent<Button>()) << "the row is clipped";

    Press({400, 250});
    // Read after the frame that handled the press, so that the later comparison proves the finger
    // stopped the glide.
    const Vec2 caught = list->Content()->AnchoredPosition();
    // The finger goes 100 across and 10 down, so the drag belongs to the pager, which follows by
    // the full 100; the list ignores even the 10.
    Move({300, 240});
    EXPECT_EQ(pager->Content()->AnchoredPosition().x, -100);
    EXPECT_EQ(list->Content()->AnchoredPosition(), caught);
}

TEST_F(PointerTest, ContentSpringsBackAndTheScrollbarFollowsBothWays) {
    AddPagedList();
    const auto list = m_Canvas->FindDescendant("List")->GetComponent<ScrollView>();
    const auto bar = list->VerticalScrollbar();
    List<float> values;
    bar->onValueChanged.Add([&](float value) { values.push_back(value); });

    Swipe({250, 450}, {0, -300}, 10);
    // Past its end the content gives way less than the finger's 300, and after the release it
    // returns to 0.
    EXPECT_THAT(list->Content()->AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    RunSeconds(1);
    EXPECT_EQ(list->Content()->AnchoredPosition().y, 0);

    list->Content()->SetAnchoredPosition({0, 375});
    RunFrames(2);
    // The bar runs from 1 at the top to 0 at the bottom: 375 of 1500 gives 1 - 0.25 = 0.75. The
    // value -3 is clamped to 0, which moves the content to 1500 at once, and the frames that
    // follow must not report it again.
    bar->SetValue(-3);
    EXPECT_EQ(list->Content()->AnchoredPosition().y, 1500);
    RunFrames(2);
    EXPECT_THAT(values, ElementsAre(0.75f, 0));
}

TEST_F(PointerTest, AGroupSwitchesItsOldChoiceOffFirst) {
    const auto group = Add<ToggleGroup>(R"({"ToggleGroup": {}, "children": {
        "A": {"Toggle": {"group": "..", "isOn": true}},
        "B": {"Image": {}, "Toggle": {"group": ".."}},
        "C": {"Toggle": {"group": ".."}, "active": false}}})");
    const auto toggles = group->Owner().GetComponentsInChildren<Toggle>();
    List<std::string> heard;
    for (const Ref<Toggle>& toggle : toggles) {
        toggle->onValueChanged.Add([&heard, toggle](bool on) { heard.push_back(toggle->Name() + (on ? "+" : "-")); });
    }

    Tap(kMiddle);
    // The second tap on B changes nothing, since the group's chosen toggle stays on when tapped.
    Tap(kMiddle);
    toggles[2]->SetOn(true);
    EXPECT_THAT(heard, ElementsAre("A-", "B+", "C+")) << "an inactive toggle reports, but is in no group";
    toggles[2]->Owner().SetActive(true);
    EXPECT_EQ(heard.back(), "B-");

    // Choosing A first switches C off, and C's listener then turns B on before A's choice is
    // complete. B must win.
    toggles[2]->onValueChanged.Add([&](bool) { toggles[1]->SetOn(true); });
    toggles[0]->SetOn(true);
    EXPECT_EQ(group->Chosen(), toggles[1]) << "a listener's choice holds";
}

}  // namespace
}  // namespace Engine
