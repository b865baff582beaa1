/*
 * Checks that Camera's conversions between world, viewport and screen agree with its drawing
 * matrix and frustum, in both projections, and which camera counts as the main one.
 */
#include "engine/render/Camera.h"

#include "engine/render/gl/RenderTarget.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using CameraTest = EngineTest;

void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(CameraTest, ConvertsPointsAsItDrawsThem) {
    const auto camera = Spawn<Camera>(R"({"position": [0, 10, 0], "rotation": [0, 90, 0],
        "Camera": {"orthographicSize": 4, "fieldOfView": 90}})");
    camera->SetTarget(MakeShared<RenderTarget>(Vec2i(200, 100)));
    // The camera looks along +x, so the point is 8 ahead, 2 up and 4 to the right. The
    // orthographic view is 16 by 8, giving 0.5 + 4/16 = 0.75 and 0.5 + 2/8 = 0.75. In perspective
    // it is 32 by 16 at that depth, giving 0.625 for both.
    const Vec3 point(8, 12, -4);

    for (const auto& [orthographic, viewport] : {std::pair{true, Vec3(0.75, 0.75, 8)}, {false, {0.625, 0.625, 8}}}) {
        camera->SetOrthographic(orthographic);
        ExpectNear(camera->WorldToViewport(point), viewport);
        ExpectNear(camera->ScreenToWorld(viewport * Vec3(200, 100, 1)), point);

        const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
        ExpectNear(Vec3(Vec2(clip) / clip.w * 0.5f + 0.5f, 8), viewport);

        EXPECT_LT(camera->WorldToViewport({-1, 10, 0}).z, 0);
        // The centre lies above the view, but the box is tall enough to reach down into it.
        EXPECT_TRUE(camera->GetFrustum().Touches({{8, 20, 0}, {1, 13, 1}}));
        EXPECT_FALSE(camera->GetFrustum().Touches({{8, 20, 0}, Vec3(1)}));
        EXPECT_FALSE(camera->GetFrustum().Touches({{-3, 10, 0}, Vec3(1)}));
    }
}

TEST_F(CameraTest, MainIsTheEnabledOneWithTheTag) {
    Spawn(R"({"Camera": {}})");
    const auto main = Spawn<Camera>(R"({"tag": "MainCamera", "Camera": {}})");
    EXPECT_EQ(Camera::Main(), main);
    main->Owner().SetActive(false);
    // The untagged camera is still enabled, but does not step in.
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace Engine
