/*
 * Renders staged scenes into a headless window and checks sampled pixels and draw counters.
 * StageBattle builds the common scene from the Sample templates and runs some frames, Draw renders
 * and captures without advancing time, and ColorAt looks up the pixel that shows a world point.
 * Most tests draw once for a baseline, change one thing, draw again and compare. Since drawing and
 * stepping are separate, the tests can also tell a frame drawn twice from one that follows
 * another.
 */
#include "engine/render/Renderer.h"

#include "engine/math/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/mesh/ModelRenderer.h"
#include "engine/render/passes/CameraBuffers.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class RendererTest : public EngineTest {
protected:
    // Members are built before this body runs, so the window already exists when the templates are
    // put in. A missing file throws here, as the path is relative to the working directory.
    RendererTest() { Assets::Put("Sample", Assets::ReadText("../tests/engine/render/Sample").value()); }

    static Ref<SceneObject> Place(const std::string& entry, const Vec3& position, float yaw = 0) {
        const Ref<SceneObject> object = Clone(Templates::Require("Sample#" + entry));
        object->SetPosition(position);
        object->SetRotation(Math::FromYaw(yaw));
        return object;
    }

    static void LayGround() {
        for (int i = 0; i < 25; ++i) {
            const int column = i % 5, row = i / 5;
            // Two of the 25 tiles are left out, so the ground has a gap at column 0, row 3 and at
            // the far corner.
            if (i != 15 && i != 24) Place("Tile", Vec3(column - 1.5f, 0, row - 1.5f) * 5.0f);
        }
        // The fixed seed gives the same columns on every run, which the sampled points and
        // counters rely on.
        RandomStream random(3);
        List<Ref<MeshRenderer>> columns;
        for (int i = 0; i < 24 * 24; ++i) {
            const int column = i % 24 - 9, row = i / 24 - 9;
            const Vec3 position(float(column) * 2.5f, random.Range(-9.5f, -3.0f), float(row) * 2.5f);
            // Tile centres run from -7.5 to 12.5, so their middle is 2.5. The height of 100 makes
            // the test one of x and z only.
            const bool underTiles = Bounds{{2.5f, 0, 2.5f}, {28, 100, 28}}.Contains(position);
            // The second random number is drawn only for cells outside the tiles, so swapping the
            // two conditions would change the whole layout.
            if (!underTiles && random.Value() < 0.6f)
                columns.push_back(Place("Column", position)->GetComponent<MeshRenderer>());
        }
        const Ref<SceneObject> field = Place("Column", {});
        // The columns become one mesh while they still exist; afterwards they are destroyed at
        // once, or each would be drawn twice.
        field->GetComponent<MeshRenderer>()->SetSharedMesh(MeshRenderer::Merge(columns, *field));
        for (const Ref<MeshRenderer>& column : columns) column->Owner().DestroyImmediately();
    }

    static Ref<SceneObject> StageBattle() {
        const Ref<SceneObject> scene = Place("Scene", {});
        LayGround();
        for (int i = 0; i < 5; ++i) Place("EnemyShot", Vec3(-1, 1, 3.5f) + Vec3(-0.9f, 0, -0.5f) * float(i));
        const Ref<SceneObject> shot = Place("HeroShot", {-2, 1, -1.7f}, 78);
        // The shot travels 2.8 units in ten frames, which also gives everything else in the scene
        // time to run.
        for (int frame = 0; frame < 10; ++frame) {
            shot->SetPosition(shot->Position() + shot->Forward() * 0.28f);
            RunFrames();
        }
        return scene;
    }

    Bitmap Draw() {
        Renderer::DrawFrame();
        return m_Window.Capture();
    }

    // The world point must be in view, and the main camera must stand as it did when the picture
    // was taken. Screen y counts up from the bottom while picture rows count down from the top: in
    // a picture 100 high, y = 0.5 is row 99.
    static Color ColorAt(const Bitmap& picture, const Vec3& world) {
        const Vec3 point = Camera::Main()->WorldToScreen(world);
        return picture.At(int(point.x), picture.height - 1 - int(point.y)).ToColor();
    }

    // Alpha counts as well, as the distance is taken over all four channels.
    static float Difference(const Color& a, const Color& b) { return glm::distance(a.ToVec4(), b.ToVec4()); }
    static Color Hex(const char* text) { return Color::Parse(text).value(); }

    Window m_Window{{.headless = true}};
};

TEST_F(RendererTest, DrawsABattle) {
    const Ref<SceneObject> scene = StageBattle();
    const Bitmap picture = Draw();
    if (const char* file = std::getenv("BRIMWALD_SAMPLE_PNG")) picture.SavePng(file);

    const Vec3 floor(-3.75f, 0, -8.75f), shadow(8.6f, 0, 4.2f), hull(2.8f, 1.3f, -1);
    EXPECT_LT(Difference(ColorAt(picture, floor), Hex("#9DBBE4")), 0.15f) << "lit floor shows its swatch";
    EXPECT_LT(ColorAt(picture, shadow).r, ColorAt(picture, floor).r * 0.75f);
    EXPECT_GT(ColorAt(picture, hull).r, ColorAt(picture, hull).g * 1.5f);
    EXPECT_GT(ColorAt(picture, {-1, 0, -6}).r, ColorAt(picture, {-1, 0, -6}).b) << "the warning is red";
    EXPECT_LT(Difference(ColorAt(picture, {-1, 1, 3.5f}), Color::White()), 0.1f) << "a shot has a white core";

    // The overrides should turn the red hull nearly white, so its green channel rises. The
    // shadowed spot should brighten to almost the level of the floor in the first picture once the
    // Brute casts nothing.
    const Ref<Drawable> struck = scene->Find("Struck")->GetComponent<Drawable>();
    struck->OverrideColor("_SpecularColor", Color::White() * 10);
    struck->OverrideFloat("_SpecularToonSize", 1);
    scene->Find("Brute")->GetComponent<Drawable>()->SetCastsShadows(false);
    const Bitmap changed = Draw();
    EXPECT_GT(ColorAt(changed, hull).g, 0.8f);
    EXPECT_GT(ColorAt(changed, shadow).r, ColorAt(picture, floor).r * 0.85f);
}

TEST_F(RendererTest, AFrameReadsTheShadowsOfTheFrameBeforeOnlyWhenItFollowsIt) {
    const Ref<SceneObject> scene = StageBattle();
    const Vec3 floor(-3.75f, 0, -8.75f), shadow(8.6f, 0, 4.2f);
    const Ref<Drawable> brute = scene->Find("Brute")->GetComponent<Drawable>();
    const auto isShaded = [&](const Bitmap& picture) {
        return ColorAt(picture, shadow).r < ColorAt(picture, floor).r * 0.75f;
    };
    // No earlier frame has been drawn, so this one cannot borrow a shadow map and must draw its
    // own.
    EXPECT_TRUE(isShaded(Draw()));

    // On a software driver the next frame reads the map that this one drew, and draws the one after's.
    brute->SetCastsShadows(false);
    RunFrames();
    EXPECT_EQ(isShaded(Draw()), Gpu::IsSoftware());
    EXPECT_FALSE(isShaded(Draw())) << "a frame drawn again draws its own";

    brute->SetCastsShadows(true);
    // The last map drawn lacks the Brute's shadow. Were it still used after three frames without
    // drawing, the spot would look lit.
    RunFrames(3);
    EXPECT_TRUE(isShaded(Draw())) << "after frames that were not drawn";
}

TEST_F(RendererTest, OnlyWhatGlowsBloomsAndEdgesAreSmoothEitherWay) {
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -5], "Camera": {"orthographic": true, "postProcessing": true}})");
    Spawn(R"({"MeshRenderer": {"mesh": {"parts": [
        {"position": [0, 3, 0], "bevel": 0, "glow": 1},
        {"position": [0, -3, 0], "bevel": 0, "rotation": [0, 0, 20], "shade": 0}]}}})");

    for (const bool multisample : {false, true}) {
        Quality::Current().multisample = multisample;
        const Bitmap picture = Draw();
        // The cube's edge is at 0.5, so light at 0.53 can only be bloom. The dark cube, turned by
        // 20 degrees, reaches 0.5 / cos(20) = 0.532 at this height, so 0.57 is just outside and
        // must stay black.
        EXPECT_GT(ColorAt(picture, {0.53f, 3, 0}).r, 0.05f);
        EXPECT_LT(ColorAt(picture, {0.57f, -3, 0}).r, 0.01f);

        const float face = ColorAt(picture, {0, -3, 0}).r;
        int between = 0;
        // Walks up a line at x = 0.52, which the slanted edge crosses near the middle. A jagged
        // edge would give only shares near 0 or 1; a smooth one has pixels in between.
        for (int pixel = 0; pixel < 200; ++pixel) {
            const float share = ColorAt(picture, {0.52f, -3.5f + float(pixel) / 200, 0}).r / face;
            between += share > 0.2f && share < 0.8f;
        }
        EXPECT_GT(between, 0) << "multisample: " << multisample;
    }
}

TEST_F(RendererTest, ACrowdCostsNoMoreDrawsAndWhatIsOutOfViewCostsNothing) {
    const Ref<SceneObject> robot = StageBattle()->Find("Struck");
    Draw();
    const DrawCounters few = Renderer::Counters();

    for (int i = 0; i < 20; ++i) Clone(robot)->SetPosition({200 + i, 0, 0});
    Draw();
    // Triangles are compared, not draws, because robots that share a draw would leave the draw
    // count unchanged even if they were in view.
    EXPECT_EQ(Renderer::Counters().triangles, few.triangles);

    for (int i = 0; i < 30; ++i) Clone(robot)->SetPosition({i % 6 * 2 - 3, 0, i / 6 * 2 - 3});
    for (int i = 0; i < 200; ++i) Place("EnemyShot", {i % 15 - 7, 1, i / 15 - 7});
    Draw();
    EXPECT_EQ(Renderer::Counters().draws, few.draws);
    EXPECT_GT(Renderer::Counters().triangles, few.triangles);

    // Small meshes of their own join the draw of those that look alike, and all shadows are one draw.
    for (int i = 0; i < 4; ++i) {
        Spawn(fmt::format(R"({{"position": [{}, 1, 0], "MeshRenderer": {{"mesh": {{"parts": [{{"size": {}}}]}}}}}})",
                          i * 2, 0.5f + 0.1f * float(i)));
    }
    Draw();
    EXPECT_EQ(Renderer::Counters().draws, few.draws);
}

TEST_F(RendererTest, WhatTheCamerasOcclusionHidesIsNotDrawnAndOnlyWhatFogLeavesIsAskedAbout) {
    StageBattle();
    Draw();
    const DrawCounters all = Renderer::Counters();
    float lowest = 0;
    // Returning true hides what lies within the bounds. The lowest point asked about is noted on
    // the way, starting from 0 so that only depths below the ground register.
    Camera::Main()->SetOcclusion([&](const Bounds& bounds) {
        lowest = std::min(lowest, bounds.Min().y);
        return bounds.Max().y < -1;
    });
    Draw();
    EXPECT_LT(Renderer::Counters().triangles, all.triangles) << "the columns below the ground";
    EXPECT_FLOAT_EQ(lowest, -13) << "the columns' feet, raised to where fog hides everything";

    Camera::Main()->SetOcclusion(nullptr);
    Draw();
    EXPECT_EQ(Renderer::Counters().triangles, all.triangles);
}

TEST_F(RendererTest, KeptMeshesCopyNothingWhenStillAndFollowWhatMovesComesAndGoes) {
    const Ref<SceneObject> robot = StageBattle()->Find("Struck");
    // The reference is held across all the draws below, and the count it gives is that of the
    // latest draw alone.
    const KeptMeshes& kept = Camera::Main()->Buffers().meshes;
    Draw();
    EXPECT_GT(kept.CopiedVertices(), 0);
    const Bitmap still = Draw();
    EXPECT_EQ(kept.CopiedVertices(), 0) << "a still frame";

    const Vec3 hull(2.8f, 1.3f, -1), step(-2, 0, -3);
    const auto isRed = [](const Color& color) { return color.r > color.g * 1.5f; };
    ASSERT_TRUE(isRed(ColorAt(still, hull)));
    robot->SetPosition(robot->Position() + step);
    const Bitmap moved = Draw();
    EXPECT_EQ(kept.CopiedVertices(), 0) << "what moves is placed by its joints";
    EXPECT_TRUE(isRed(ColorAt(moved, hull + step)));
    EXPECT_FALSE(isRed(ColorAt(moved, hull)));

    // The robot has already moved by step, so this puts the clone exactly where the robot first
    // stood, and both places must be red.
    Clone(robot)->SetPosition(robot->Position() - step);
    const Bitmap added = Draw();
    EXPECT_GT(kept.CopiedVertices(), 0);
    EXPECT_TRUE(isRed(ColorAt(added, hull)));
    EXPECT_TRUE(isRed(ColorAt(added, hull + step)));

    // Only the clone is left, so a kept copy of the robot would show up as red at the moved place.
    robot->DestroyImmediately();
    const Bitmap removed = Draw();
    EXPECT_TRUE(isRed(ColorAt(removed, hull)));
    EXPECT_FALSE(isRed(ColorAt(removed, hull + step)));
}

TEST_F(RendererTest, VariantsThatThisDriverDoesNotUseStillCompile) {
    // A variant that fails to compile throws, so asking for it is enough and nothing needs
    // drawing.
    for (const char* variant : {"Standard SHADOWS SOFT_SHADOWS", "Standard SHADOWS SOFT_SHADOWS LAMPS"}) {
        EXPECT_NO_THROW(Shader::Use(variant)) << variant;
    }
}

TEST_F(RendererTest, FogFadesWhatReachesIntoItAndWhatStaysAboveLooksTheSame) {
    Spawn(
        R"({"tag": "MainCamera", "position": [0, 0, -20], "Camera": {"orthographic": true, "orthographicSize": 20}})");
    Spawn(R"({"Atmosphere": {"fog": {"colors": {"_Color": "#3F9BEA"}}, "fogDepth": [1, 17]}})");
    // One box from 0.2 to 1.8, wholly above where fog begins, and one from -30 to 2.
    constexpr const char* kBox = R"({{"position": [{}, {}, 0], "scale": [4, {}, 4],
        "MeshRenderer": {{"mesh": {{"parts": [{{"bevel": 0, "shade": 0}}]}}, "color": "#808080"}}}})";
    Spawn(fmt::format(kBox, -5, 1, 1.6f));
    Spawn(fmt::format(kBox, 5, -14, 32));
    const Bitmap picture = Draw();

    // The boxes are 4 deep, so z = -2 is their front face. Both are sampled at the same height
    // above the fog, where reaching down into it must make no difference.
    const Color above = ColorAt(picture, {-5, 1, -2}), reaching = ColorAt(picture, {5, 1, -2});
    EXPECT_LT(Difference(above, reaching), 0.01f);
    EXPECT_GT(Difference(ColorAt(picture, {5, -12, -2}), reaching), 0.2f) << "deep in the fog";
}

TEST_F(RendererTest, AnOffScreenCameraSeesOnlyItsLayersAndLightsKeepToTheirs) {
    const auto camera = Spawn<Camera>(R"({"position": [0, 0, -5],
        "Camera": {"orthographic": true, "orthographicSize": 1, "background": "clear"}})");
    camera->SetTarget(MakeShared<RenderTarget>(Vec2i(32)));
    const auto lamp =
        Spawn<Light>(R"({"position": [0, 0, -3], "Light": {"kind": "Spot", "color": "#FF0000", "intensity": 3}})");
    const Ref<SceneObject> cube = Spawn(R"({"MeshRenderer": {"mesh": "Drawing/Meshes#Cube", "color": "#808080"}})");
    // Draws anew on each call, so a changed layer or mask shows in the next pixel read. The view
    // spans 2 units over 32 pixels: pixel 16 is at the middle of the cube, while pixel 1 is near
    // -0.9, where only the clear background is.
    const auto pixel = [&](int at) {
        Renderer::DrawFrame();
        return camera->Target()->Capture().At(at, at);
    };

    const PackedColor lit = pixel(16);
    EXPECT_EQ(lit.a, 255);
    EXPECT_EQ(pixel(1).a, 0);

    cube->SetLayer(5);
    lamp->SetCullingMask(~LayerMask::Of(5));
    // The cube is still drawn but has lost the red lamp; only the camera's own mask below removes
    // it.
    EXPECT_LT(pixel(16).r, lit.r - 50);

    camera->SetCullingMask(~LayerMask::Of(5));
    EXPECT_EQ(pixel(16).a, 0);
}

}  // namespace
}  // namespace Engine
