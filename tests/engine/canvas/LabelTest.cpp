#include "engine/canvas/graphics/Label.h"

#include "engine/canvas/controls/TextField.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Bitmap.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class LabelTest : public EngineTest {
protected:
    /// An object with these components, alone on a canvas whose units are pixels.
    template <class T>
    Ref<T> SpawnOnCanvas(const std::string& components) {
        return Spawn<T>(R"({"Canvas": {}, "children": {"It": {)" + components + "}}}");
    }

    static void Tap(Vec2 pixel) {
        Input::PressTouch(0, pixel);
        RunFrames();
        Input::ReleaseTouch(0, pixel);
        RunFrames();
    }
};

TEST_F(LabelTest, FollowsChangesOfTextAndRectangle) {
    const auto label = SpawnOnCanvas<Label>(
        R"("RectTransform": {"size": [300, 70]}, "Label": {"text": "<b>Claim</b>", "padding": 10})");
    EXPECT_EQ(label->ReportText()->text, "Claim");
    EXPECT_FALSE(label->IsCutOff());

    label->SetText("Claim all of your rewards before the end of the day");
    EXPECT_TRUE(label->IsCutOff());

    label->Rect().SetSize(kAxisY, *label->PreferredSize(kAxisY));
    EXPECT_GT(label->Rect().Height(), 150);
    EXPECT_FALSE(label->IsCutOff());
}

TEST_F(LabelTest, DrawsGlyphsInTheirColoursOverABorder) {
    const Window window({.headless = true, .size = {400, 400}});
    SpawnOnCanvas<Label>(R"("Label": {"text": "H<color=#FF0000>I</color>H", "size": 200, "bold": true,
                                      "color": "#00FF00", "outline": 12, "outlineColor": "#0000FF"})");
    RunFrames();
    Renderer::DrawFrame();
    const Bitmap picture = window.Capture();

    // The pure colours that a line above the bars of the Hs meets.
    std::string met;
    for (int x = 0; x < picture.width; ++x) {
        const PackedColor pixel = picture.At(x, 165);
        const char color = pixel.r == 255 ? 'r' : pixel.g == 255 ? 'g' : pixel.b == 255 ? 'b' : 0;
        if (color && !met.ends_with(color)) met += color;
    }
    EXPECT_EQ(met, "bgbgbrbgbgb");
}

TEST_F(LabelTest, AFieldTakesTypingBetweenATapAndEnter) {
    const auto field = SpawnOnCanvas<TextField>(R"(
        "RectTransform": {"size": [400, 120]}, "Image": {}, "TextField": {"limit": 5, "placeholder": "Hint"},
        "children": {"Text": {"Label": {}}, "Hint": {}})");
    const auto label = field->Owner().GetComponentInChildren<Label>();
    List<std::string> results;
    field->onEndEdit.Add([&](const std::string& text) { results.push_back(text); });
    const auto type = [](std::string_view keys) {
        Input::Type(keys);
        RunFrames();
    };

    type("unheard");
    const Vec2 middle = field->Rect().ScreenBox().Center();
    Tap(middle);
    EXPECT_TRUE(Input::IsTextEntry());
    type("\b<b>\tЁ日本\bж");
    EXPECT_EQ(label->ReportText()->text, "<b>Ёж");
    EXPECT_FALSE(field->Owner().Find("Hint")->IsActive());

    type("\b\nlate");
    Tap(middle);
    type("\b");
    Tap({1, 1});
    EXPECT_THAT(results, testing::ElementsAre("<b>Ё", "<b>"));

    Tap(middle);
    field->Owner().SetActive(false);
    EXPECT_FALSE(Input::IsTextEntry());
}

}  // namespace
}  // namespace Engine
