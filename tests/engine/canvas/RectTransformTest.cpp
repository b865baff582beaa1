/*
 * Checks where rectangles end up on the screen, from the short JSON forms through changes made in
 * code to scaled canvases and nested layouts. The expected boxes are worked out by hand in pixels
 * from the bottom left corner. Changes to a transform are read back without running a frame, while
 * layouts need either a frame or a call to Layout::Settle before their boxes are read.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/scene/Screen.h"
#include "support/EngineTest.h"

namespace Engine {

// GoogleTest finds this through the namespace of Box2, and so prints corners when boxes differ.
// Inside the unnamed namespace that lookup would miss it.
void PrintTo(const Box2& box, std::ostream* out) {
    *out << fmt::format("({}, {}) to ({}, {})", box.min.x, box.min.y, box.max.x, box.max.y);
}

namespace {

class RectTransformTest : public EngineTest {
protected:
    /// On a canvas of 540 by 1170 units, which are pixels.
    Ref<RectTransform> Add(std::string json) { return Spawn<RectTransform>(std::move(json), m_Canvas); }

    static Box2 BoxOf(Ref<RectTransform> root, std::string_view path) {
        return root->Owner().Find(path)->GetComponent<RectTransform>()->ScreenBox();
    }

    Ref<SceneObject> m_Canvas = Spawn(R"({"Canvas": {}})");
};

TEST_F(RectTransformTest, ShortFormsPlaceIt) {
    // The pivot follows the anchor unless it is given: a pivot in the centre puts half of the 40
    // units past the right edge, 520 to 560. Margins go left, top, right, bottom, and count only
    // along a stretched axis, so the last case keeps its height of 80 from 5 to 85.
    const std::pair<const char*, Box2> cases[] = {
        {R"({})", {{220, 535}, {320, 635}}},
        {R"({"anchor": "top-left", "position": [10, -20], "size": [50, 30]})", {{10, 1120}, {60, 1150}}},
        {R"({"anchor": "right", "pivot": "center", "size": 40})", {{520, 565}, {560, 605}}},
        {R"({"anchor": "stretch", "margins": [1, 2, 3, 4]})", {{1, 4}, {537, 1168}}},
        {R"({"anchor": "bottom-stretch", "size": [0, 80], "position": [0, 5], "margins": 20})", {{20, 5}, {520, 85}}},
    };
    for (const auto& [fields, box] : cases) {
        EXPECT_EQ(Add(fmt::format(R"({{"RectTransform": {}}})", fields))->ScreenBox(), box) << fields;
    }
}

TEST_F(RectTransformTest, ChangesReadBackAtOnceThroughPlainObjectsAndClones) {
    const auto outer = Add(R"({"RectTransform": {"anchor": "bottom-left", "size": 200}, "children": {
        "Plain": {"children": {"Corner": {"RectTransform": {"anchor": "top-right", "size": 10}}}}}})");
    const auto corner = outer->Owner().Find("Plain/Corner")->GetComponent<RectTransform>();
    outer->SetSizeDelta({300, 400});
    EXPECT_EQ(corner->Owner().Position(), Vec3(300, 400, 0));

    corner->Owner().SetPosition({250, 380, 0});
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(-50, -20));
    EXPECT_EQ(Clone(corner, m_Canvas)->AnchoredPosition(), Vec2(-50, -20));

    *outer->FindField("size").As<Vec2>() = {100, 100};
    // Writing through the field bypasses the setters, so the transform has to be told before the
    // corner moves to (100 - 50, 100 - 20).
    outer->OnFieldsChanged();
    EXPECT_EQ(corner->Owner().Position(), Vec3(50, 80, 0));

    // A new parent keeps the position on the screen; the offset is worked out anew from the
    // canvas's top right corner, (540, 1170).
    corner->Owner().SetParent(m_Canvas);
    EXPECT_EQ(corner->Owner().Position(), Vec3(50, 80, 0));
    EXPECT_EQ(corner->AnchoredPosition(), Vec2(50 - 540, 80 - 1170));
}

TEST_F(RectTransformTest, TheScalerKeepsPortraitScreens1080UnitsWide) {
    const auto canvas = Spawn<Canvas>(R"({"Canvas": {}, "CanvasScaler": {}})");
    EXPECT_EQ(canvas->Rect().Size(), Vec2(1080, 2340));

    Screen::Resize({1440, 1920});
    RunFrames();
    // At 1080 units wide this screen would be only 1080 * 1920 / 1440 = 1440 units high, so one
    // unit per pixel is used instead.
    EXPECT_EQ(canvas->Rect().Size(), Vec2(1440, 1920)) << "a wide screen gains width and loses no height";
    EXPECT_EQ(canvas->Rect().ScreenBox(), (Box2{{0, 0}, {1440, 1920}}));
}

TEST_F(RectTransformTest, NestedLayoutsSettleInOneFrameAndReflow) {
    const auto column = Add(R"({
        "RectTransform": {"anchor": "top-left", "size": 340},
        "VerticalLayout": {"padding": 10, "spacing": 5, "stretch": true}, "SizeFitter": {"height": true},
        "children": {
            "Row": {"RectTransform": {"size": 50}, "HorizontalLayout": {"spacing": 10, "align": "top"}, "children": {
                "Fixed": {"RectTransform": {"size": [60, 20]}},
                "Loose": {"RectTransform": {"size": 7}, "LayoutItem": {"ignored": true}},
                "Rest": {"RectTransform": {"size": 30}, "LayoutItem": {"weight": 1}}}},
            "Grid": {"GridLayout": {"cellSize": 100, "spacing": 10, "align": "top-left"}, "SizeFitter": {"height": true},
                "children": {"A": {"RectTransform": {}}, "B": {"RectTransform": {}}, "C": {"RectTransform": {}},
                             "D": {"RectTransform": {}}}}}})");
    RunFrames();
    // Inside the padding 320 units remain, which hold three cells of 100 with two gaps of 10. The
    // fourth cell starts a second row, so the grid is 210 high. "Rest" takes what "Fixed" and one
    // gap leave, 320 - 70 = 250; "Loose" takes no room.
    EXPECT_EQ(column->Height(), 10 + 50 + 5 + 210 + 10);
    EXPECT_EQ(BoxOf(column, "Row/Fixed"), (Box2{{10, 1140}, {70, 1160}}));
    EXPECT_EQ(BoxOf(column, "Row/Rest"), (Box2{{80, 1130}, {330, 1160}}));
    EXPECT_EQ(BoxOf(column, "Grid/D"), (Box2{{10, 895}, {110, 995}}));

    column->Owner().Find("Grid/A")->SetActive(false);
    column->Owner().Find("Row")->SetActive(false);
    // Without the row and its spacing, and with three cells left in one line, the height is 10 +
    // 100 + 10.
    Layout::Settle(column->Owner());
    EXPECT_EQ(column->Height(), 120);
    EXPECT_EQ(BoxOf(column, "Grid/D"), (Box2{{230, 1060}, {330, 1160}}));
}

}  // namespace
}  // namespace Engine
