/*
 * Loads the styles, shapes and sample screens from the assets and uses them as a player would.
 * Templates are cloned under one screen, a frame is run to settle them, and controls are then
 * found by name and tapped.
 */
#include "engine/canvas/Canvases.h"
#include "engine/canvas/controls/DropDown.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class StyleKitTest : public EngineTest {
protected:
    Ref<SceneObject> Show(const std::string& path) {
        const Ref<SceneObject> object = Clone(Templates::Require(path), m_Screen);
        RunFrames();
        return object;
    }

    void Tap(std::string_view name) {
        // A control that is missing or wholly covered has no touch point, and value() then throws,
        // so a tap cannot silently miss.
        const Vec2 pixel = Canvases::TouchPoint(*m_Screen->FindDescendant(name)).value();
        Input::PressTouch(0, pixel);
        Input::ReleaseTouch(0, pixel);
        RunFrames(2);
    }

    Ref<SceneObject> m_Screen = Clone(Templates::Require("UI/Styles/Canvases#Screen"));
};

TEST_F(StyleKitTest, EveryStyleAndShapeLoads) {
    for (const std::string& file : Assets::PathsIn("UI/Styles")) {
        const Json entries = Json::Parse(Assets::ReadText(file).value());
        for (const std::string& entry : entries.Keys()) {
            Spawn(fmt::format(R"({{"ToggleGroup": {{}}, "children": {{"Styled": {{"extends": "{}#{}"}}}}}})", file,
                              entry));
        }
    }
    const Json shapes = Assets::Document("UI/Shapes");
    for (const std::string& entry : shapes.Keys()) Spawn(R"({"Image": {"sprite": "UI/Shapes#)" + entry + R"("}})");
}

TEST_F(StyleKitTest, TheSamplesFitAndTakeFewDraws) {
    Window window({.headless = true});
    for (const std::string name : {"Home", "Pick", "Settings"}) {
        const Ref<SceneObject> sample = Show("UI/Samples#" + name);
        Renderer::DrawFrame();
        // Pictures are saved only when the variable names a folder; the checks are the same either
        // way.
        if (const char* folder = std::getenv("BRIMWALD_SAMPLE_FOLDER")) {
            window.Capture().SavePng(std::filesystem::path(folder) / (name + ".png"));
        }
        EXPECT_LT(Renderer::Counters().draws, 40) << name;
        const List<VisibleText> texts = Canvases::VisibleTexts();
        EXPECT_GT(texts.Count(), 10) << name;
        for (const VisibleText& text : texts) EXPECT_FALSE(text.report.isCutOff) << text.report.text;
        // Otherwise its draws and texts would be counted with the next sample's.
        sample->DestroyImmediately();
    }
}

TEST_F(StyleKitTest, ADropDownOpensOverItsNeighboursAndReportsTheChoice) {
    const auto dropDown = Show("UI/Samples#Settings")->GetComponentInChildren<DropDown>();
    List<int> values;
    dropDown->onValueChanged.Add([&](int value) { values.push_back(value); });

    Tap("Quality");
    // The open list covers "Save", which therefore has no point left to touch.
    EXPECT_FALSE(Canvases::TouchPoint(*m_Screen->FindDescendant("Save")));
    Tap("High");
    EXPECT_FALSE(dropDown->IsOpen());

    Tap("Quality");
    // A tap beside the list closes it without a choice, so the 2 from "High" remains the only
    // value reported.
    Tap("Backdrop");
    EXPECT_FALSE(dropDown->IsOpen());
    EXPECT_THAT(values, testing::ElementsAre(2));

    Tap("Quality");
    // The screen is destroyed while the list is open, which must also go without trouble.
    m_Screen->DestroyImmediately();
}

}  // namespace
}  // namespace Engine
