/*
 * Tests how a label fits its text, paints fills over borders, and shows what is typed into a
 * field. Objects are spawned from JSON on a canvas of their own; the drawing tests run frames,
 * draw, and then examine captured pictures. WholeGlyphs serves as the reference painter: it sits
 * on the same object as the label and reads its text, size and alignment, so switching one of the
 * two off shows the other alone. The headless window has to exist before anything is drawn or
 * captured.
 */
#include "engine/canvas/graphics/Label.h"

#include "engine/canvas/CanvasView.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/paint/CanvasRenderer.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace Engine {
namespace {

const Color kFill = *Color::Parse("#FFE040"), kBorder = *Color::Parse("#202048");

/// Draws the text of the label beside it as labels once did: every glyph on its whole field, and the borders first.
class WholeGlyphs : public Graphic {
public:
    static void Describe(Fields<WholeGlyphs>& fields) {
        fields.Base<Graphic>();
        fields.Add("outline", &WholeGlyphs::m_Outline);
    }

    void Paint(Painter& painter) const override {
        const Label& label = *Owner().GetComponent<Label>();
        // Bold and unwrapped are fixed here rather than read from the label, so a label compared
        // with this one must be set the same way.
        const TextLayout layout(label.Text(), {.size = label.FontSize(), .bold = true, .wrap = false});
        const PlacedText text = layout.Place(Rect().LocalBox().Size(), label.Alignment());
        // All borders are painted before the first fill, so a border that reaches into a
        // neighbouring glyph ends up under that glyph's fill.
        for (const bool border : {true, false}) {
            for (const PlacedGlyph& glyph : text.glyphs) {
                const GlyphAtlas::Entry& entry = GlyphAtlas::Get(*glyph.face, glyph.id);
                const Vec2 origin = Rect().LocalBox().min + glyph.origin;
                // The entry's box and kRange are multiplied by the glyph's size to give canvas
                // units, while m_Outline is in those units already.
                painter.DrawGlyph(*entry.page,
                                  {origin + entry.box.min * glyph.size, origin + entry.box.max * glyph.size}, entry.uv,
                                  border ? kBorder : kFill,
                                  {.range = GlyphAtlas::kRange * glyph.size, .grow = border ? m_Outline : 0});
            }
        }
    }

private:
    float m_Outline = 0;
};

REGISTER_COMPONENT(WholeGlyphs);

class LabelTest : public EngineTest {
protected:
    /// An object with these components, alone on a canvas whose units are pixels.
    template <class T>
    Ref<T> SpawnOnCanvas(const std::string& components) {
        // The components are JSON fields without braces around them; the three braces at the end
        // close "It", the children and the root.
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

    // The preferred height is the one the new text needs at the present width of 300, so the width
    // has to be settled first.
    label->Rect().SetSize(kAxisY, *label->PreferredSize(kAxisY));
    EXPECT_GT(label->Rect().Height(), 150);
    EXPECT_FALSE(label->IsCutOff());
}

TEST_F(LabelTest, DrawsGlyphsInTheirColoursOverABorderOnTargetsWithAndWithoutDepth) {
    const Window window({.headless = true, .size = {400, 400}});
    const auto label = SpawnOnCanvas<Label>(
        R"("Label": {"text": "H<color=#FF0000>I</color>H", "size": 200, "bold": true, "color": "#00FF00",
                     "outline": 12, "outlineColor": "#0000FF"})");
    // The window keeps depth, by which each glyph goes over its border in one go; a render target has none, and there
    // all the borders go first.
    RenderTarget target({400, 400});
    const auto draw = [&] {
        RunFrames();
        Renderer::DrawFrame();
        const Bitmap onWindow = window.Capture();
        target.Begin();
        Gpu::Clear(Color::Black());
        CanvasRenderer::Get().Draw(CanvasView::Overlays(), Vec2(target.Size()));
        return std::pair{onWindow, target.Capture()};
    };

    // The pure colours that a line above the bars of the Hs meets.
    const auto [onWindow, onTarget] = draw();
    for (const Bitmap& picture : {onWindow, onTarget}) {
        std::string met;
        for (int x = 0; x < picture.width; ++x) {
            const PackedColor pixel = picture.At(x, 165);
            const char color = pixel.r == 255 ? 'r' : pixel.g == 255 ? 'g' : pixel.b == 255 ? 'b' : 0;
            if (color && !met.ends_with(color)) met += color;
        }
        EXPECT_EQ(met, "bgbgbrbgbgb");
    }

    // Borders thick enough to reach well into the neighbouring glyphs, which must stay in front of them.
    label->Owner().Root()->DestroyImmediately();
    SpawnOnCanvas<Label>(R"("Label": {"text": "1907", "size": 120, "bold": true, "color": "#FFE040", "outline": 24,
                                      "outlineColor": "#202048"})");
    const auto [thickOnWindow, thickOnTarget] = draw();
    const PictureDifference difference = Compare(thickOnTarget, thickOnWindow);
    // Two empty pictures would differ by nothing, so enough ink is required before the difference
    // means anything.
    EXPECT_GT(difference.inked, 500);
    EXPECT_LE(difference.largest, 2);
}

TEST_F(LabelTest, DrawsOnlyTheInkedPartsOfGlyphsAndTheirBordersButNothingElseChanges) {
    const Window window({.headless = true, .size = {500, 200}});

    // Digits whose borders stay apart and meet, a border that reaches the next line, and a thick border.
    const struct {
        const char* text;
        int size, outline;
    } cases[] = {{"1907", 84, 5}, {"HIH", 150, 4}, {"88", 150, 14}, {"Ag\\nyQ", 70, 6}, {"W", 150, 40}};
    for (const auto& [text, size, outline] : cases) {
        SCOPED_TRACE(text);
        const auto label = SpawnOnCanvas<Label>(fmt::format(
            R"("RectTransform": {{"size": [500, 200]}}, "WholeGlyphs": {{"outline": {2}}},
               "Label": {{"text": "{0}", "size": {1}, "outline": {2}, "bold": true, "wrap": false,
                          "color": "#FFE040", "outlineColor": "#202048"}})",
            text, size, outline));
        const auto whole = label->Owner().GetComponent<WholeGlyphs>();
        const auto draw = [&](bool asOnce) {
            // Exactly one of the two painters is enabled, so the picture shows either the whole
            // glyphs or the label's own drawing.
            label->SetEnabled(!asOnce);
            whole->SetEnabled(asOnce);
            RunFrames();
            Renderer::DrawFrame();
            return window.Capture();
        };
        const Bitmap was = draw(true), is = draw(false);
        const PictureDifference difference = Compare(was, is);
        EXPECT_GT(difference.inked, 500);
        EXPECT_LE(difference.largest, 2);
        label->Owner().Root()->DestroyImmediately();
    }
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
    // The limit counts characters, not bytes. The first backspace finds nothing to remove and the
    // tab is dropped; "<b>Ё日" makes five, so 本 does not fit; the backspace takes 日 away and ж
    // fills its place. The tag stays as plain text.
    type("\b<b>\tЁ日本\bж");
    EXPECT_EQ(label->ReportText()->text, "<b>Ёж");
    EXPECT_FALSE(field->Owner().Find("Hint")->IsActive());

    // The backspace removes ж and Enter ends the entry with "<b>Ё", so "late" reaches nobody. The
    // second entry starts from that text, loses Ё, and is ended by the tap outside the field.
    type("\b\nlate");
    Tap(middle);
    type("\b");
    Tap({1, 1});
    EXPECT_THAT(results, testing::ElementsAre("<b>Ё", "<b>"));

    Tap(middle);
    // Switching the field off in the middle of an entry must end the entry as well.
    field->Owner().SetActive(false);
    EXPECT_FALSE(Input::IsTextEntry());
}

}  // namespace
}  // namespace Engine
