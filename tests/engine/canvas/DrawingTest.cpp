/*
 * Draws canvases in a headless window and checks the pixels that come out: shapes, fills, shadows,
 * clips, draw order, depth and particles. Most tests put an object in a square of 100 pixels at
 * the corner and read the colours at chosen points as a string of letters, so an expected picture
 * is a short word. Reading draws a new frame first, so it shows changes made just before it.
 */
#include "engine/canvas/graphics/CanvasParticles.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/paint/SpriteAtlas.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/RenderTarget.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class CanvasDrawingTest : public EngineTest {
protected:
    CanvasDrawingTest() {
        // Red, with a green band along the top.
        Assets::Put("Flag.svg", R"(<svg width="40" height="20"><rect width="40" height="20" fill="#f00"/>
            <rect width="40" height="5" fill="#0f0"/></svg>)");
    }

    /// A letter for the colour at each point, in the square of 100 pixels that the canvas shows in its corner.
    std::string Look(const List<Vec2i>& points) {
        Renderer::DrawFrame();
        const Bitmap picture = m_Window.Capture();
        std::string letters;
        for (const Vec2i& point : points) {
            // Points count up from the bottom, the bitmap's rows down from the top.
            const PackedColor pixel = picture.At(point.x, picture.height - 1 - point.y);
            const bool dim = std::max({pixel.r, pixel.g, pixel.b}) < 200;
            // The three bits give an index from 0 to 7: red 1, green 2, blue 4, so red with green
            // is 3, a Y. Small letters mean that no channel reaches 200.
            letters += (dim ? ".rgybmcw" : ".RGYBMCW")[(pixel.r > 30) + 2 * (pixel.g > 30) + 4 * (pixel.b > 30)];
        }
        return letters;
    }

    // Declared before the square, so that the window is there when the canvas is spawned.
    Window m_Window{{.headless = true}};
    Ref<SceneObject> m_Square =
        Spawn(R"({"Canvas": {}, "children": {"Square": {"RectTransform": {"anchor": "bottom-left"}}}})")
            ->Find("Square");
};

TEST_F(CanvasDrawingTest, ImagesCoverWhatTheyShould) {
    // The quarters, clockwise from the top right; then the top left corner, and just inside the picture's band.
    const List<Vec2i> points = {{70, 80}, {70, 30}, {30, 30}, {30, 80}, {2, 97}, {55, 70}};
    // The flag is twice as wide as high, so with its aspect kept it fills heights 25 to 75, with
    // the green band from 62.5 up: the points at 80 and 97 miss it and (55, 70) is green.
    // Stretched, the band starts at 75. Round fills start at the top: (55, 70) lies 14 degrees
    // clockwise of it, inside the 18 degrees of fill 0.05, while (70, 80), at 34, is outside.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Image": {"sprite": {"shape": {"radius": 30}}}})", "WWWW.W"},
        {R"({"Image": {"sprite": {"shape": {"outline": 25, "fill": "#0000FF"}}, "color": "#FF0000"}})", "RBBRRB"},
        {R"({"Image": {"type": "Filled", "fill": 0.5}})", "..WWW."},
        {R"({"Image": {"type": "Filled", "fill": 0.5, "fillFrom": "Top"}})", "W..WWW"},
        {R"({"Image": {"type": "Filled", "fill": 0.05, "fillFrom": "Clockwise"}})", ".....W"},
        {R"({"Image": {"type": "Filled", "fill": 0.7, "fillFrom": "Clockwise"}})", "WWW..W"},
        {R"({"Image": {"type": "Filled", "fill": 0.3, "fillFrom": "CounterClockwise"}})", "...WW."},
        {R"({"Image": {"sprite": "Flag.svg"}})", ".RR..G"},
        {R"({"Image": {"sprite": "Flag.svg|#00FF00", "keepAspect": false}})", "G..GG."},
        {R"({"Image": {"sprite": {"picture": "Flag.svg", "border": 6}, "type": "Sliced"}})", "RRRRGR"},
        {R"({"Image": {"sprite": "Flag.svg", "material": "Greyscale"}})", ".ww..w"},
        {R"({"Image": {"color": "#FF0000", "material": {"floats": {"_Glow": 10}}}})", "WWWWWW"},
        {R"({"Image": {"color": "#FF0000", "material": {"floats": {"_ShineLocation": 0.3, "_ShineWidth": 0.05}}}})",
         "RRWRRR"},
        {R"({"Image": {"sprite": "Flag.svg"}, "Shadow": {"color": "#FF0000", "offset": [0, 15]}})", ".RR..G"},
        {R"({"Image": {"type": "Filled", "fill": 0.5}, "Shadow": {"color": "#0000FF", "offset": [50, 0]}})", "BBWWWB"},
        {R"({"CanvasGroup": {"alpha": 0.5}, "ClipMask": {"padding": [0, 50, 0, 0]}, "children": {"In": {"Image": {}}}})",
         ".ww..."},
    };
    for (const auto& [json, expected] : cases) {
        const Ref<SceneObject> object = Spawn(json, m_Square);
        EXPECT_EQ(Look(points), expected) << json;
        object->DestroyImmediately();
    }
}

TEST_F(CanvasDrawingTest, BatchingSavesDrawsButNeverChangesWhatIsInFront) {
    for (int row = 0; row < 10; ++row) {
        Spawn(R"({"Image": {"color": "#0000FF"}, "children": {"Flag": {"Image": {"sprite": "Flag.svg"}}}})", m_Square)
            ->SetLocalPosition({50, 50 + row * 110, 0});
    }
    EXPECT_EQ(Look({{50, 40}, {50, 150}}), "RR");
    // Rows are 110 apart and do not overlap, so the blue squares can be drawn together and then
    // the flags: 20 images in 2 draws.
    EXPECT_EQ(Renderer::Counters().draws, 2);

    Spawn(R"({"Image": {}})", m_Square);
    // Spawned last, the white image has to cover the first row's flag; drawn along with the plain
    // squares, it would end up behind it.
    EXPECT_EQ(Look({{50, 40}, {50, 150}}), "WR");
}

TEST_F(CanvasDrawingTest, AWorldCanvasReachesTheScreenThroughACameraTarget) {
    const auto camera =
        Spawn<Camera>(R"({"position": [0, 0, -5], "Camera": {"orthographic": true, "orthographicSize": 1}})");
    camera->SetTarget(MakeShared<RenderTarget>(Vec2i(64)));
    // At scale 0.02, 100 units are 2 in the world, the full height that an orthographic size of 1
    // shows.
    Spawn(R"({"scale": 0.02, "RectTransform": {}, "Canvas": {"mode": "World"}, "Image": {"sprite": "Flag.svg"}})");
    Spawn<RawImage>(R"({"RawImage": {}})", m_Square)->SetTexture(camera->Target());
    // Upside down, the band would lie low and the letters would be ".RG".
    EXPECT_EQ(Look({{50, 90}, {50, 70}, {50, 30}}), ".GR");
}

TEST_F(CanvasDrawingTest, TheOverlaysShowOverTheTextsInTheWorldFrameAfterFrame) {
    Spawn(R"({"position": [0, 0, -5], "Camera": {"orthographic": true, "orthographicSize": 1}})");
    const auto label = [](const char* canvas, const char* color, float scale) {
        return fmt::format(
            R"({{"scale": {}, "Canvas": {{{}}}, "children": {{"It": {{"RectTransform": {{"size": [900, 400]}},
            "Label": {{"text": "8888", "size": 300, "bold": true, "outline": 30, "color": "{}", "outlineColor": "{}"}}}}}}}})",
            scale, canvas, color, color);
    };
    const auto draw = [&] {
        Renderer::DrawFrame();
        return m_Window.Capture();
    };
    const Ref<SceneObject> overlay = Spawn(label("", "#00FF00", 1));
    const Bitmap alone = draw();

    // Both canvases keep their glyphs' ink before their borders by the window's depth, which the world's text fills
    // first; the overlay's stays whole over it, and the next frame is the same.
    Spawn(label(R"("mode": "World")", "#FF0000", 0.004f));
    const Bitmap first = draw(), second = draw();
    int inked = 0, lost = 0, changed = 0;
    for (size_t i = 0; i < alone.pixels.size(); ++i) {
        changed += first.pixels[i] != second.pixels[i];
        // Only fully green pixels count; those at the letters' edges are mixed with what lies
        // behind them and may change.
        if (alone.pixels[i].g < 255) continue;
        ++inked;
        lost += first.pixels[i] != alone.pixels[i];
    }
    // Without enough ink, the check for lost pixels would hold even for an empty picture.
    EXPECT_GT(inked, 10000);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(changed, 0);
    // The world's text lies under much of the overlay's ink.
    overlay->DestroyImmediately();
    const Bitmap behind = draw();
    int red = 0;
    for (size_t i = 0; i < alone.pixels.size(); ++i) red += alone.pixels[i].g == 255 && behind.pixels[i].r >= 200;
    EXPECT_GT(red, inked / 4);
}

TEST_F(CanvasDrawingTest, PicturesAreRasterisedOnlyWhenDrawnButUnknownOnesAreFaultsAtOnce) {
    const auto image = Spawn<Image>(R"({"Image": {"sprite": "icon:padlock"}})", m_Square);
    RunFrames();
    EXPECT_EQ(image->GetSprite()->Name(), "padlock");
    // Frames that run without drawing leave the atlas empty; the Look below is the first to need
    // the icon.
    EXPECT_EQ(SpriteAtlas::Get().RegionCount(), 0);
    EXPECT_EQ(Look({{1, 1}, {28, 30}}), ".W");

    EXPECT_FALSE(Assets::Load<Sprite>("icon:no-such-thing"));
    EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("no-such-thing")));

    // Reading the flag's pixels and making a sprite of them again must keep the rows the right way
    // up.
    image->SetSprite(Sprite::FromPixels(Assets::Load<Sprite>("Flag.svg")->ReadPixels()));
    EXPECT_EQ(Look({{50, 90}, {50, 70}, {50, 30}}), ".GR");
}

TEST_F(CanvasDrawingTest, ParticlesFlyAndEndWhileTheGameIsPaused) {
    Time::SetScale(0);
    const auto particles = Spawn<CanvasParticles>(R"({"RectTransform": {"size": 0}, "CanvasParticles":
        {"burst": 1, "direction": 90, "speed": 100, "drag": 0, "lifetime": 1, "particleSize": 20}})",
                                                  m_Square);
    // At 60 frames a second, 24 frames are 0.4 s, which takes the particle 40 pixels up, from 50
    // to 90. The 64 frames in all outlast its lifetime of 1 s.
    RunFrames(24);
    EXPECT_EQ(Look({{50, 50}, {50, 90}}), ".W");
    RunFrames(40);
    EXPECT_FALSE(particles->IsAlive());
}

}  // namespace
}  // namespace Engine
