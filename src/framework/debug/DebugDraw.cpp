/*
 * Draws lines, rectangles, view fans and grids with a DebugPen, and lists the method names of a
 * component type. DrawFOV casts its rays from the root's position and cuts each one where it hits
 * an obstacle. MethodsOfObject only passes the component's type on to MethodsOfType.
 */
#include "framework/debug/DebugDraw.h"

#include "engine/physics/Physics.h"
#include "framework/debug/DebugDrawGizmos.h"
#include "framework/debug/DevSetting.h"
#include "framework/math/MathHelper.h"

namespace Orvik::Common::DebugDraw {

void DrawLine(const Vec3& start, const Vec3& end, Color color, float duration) {
    if (DevSetting::EnableDraw()) DebugPen{color, duration}.Line(start, end);
}

void DrawColoredRectangle(const Vec3& center, float width, float height, Color color, float time) {
    if (!DevSetting::EnableDraw()) return;
    // A grid of one tile, laid from its lower left corner in the plane z = 0: centre (4, 3) with
    // sides of 2 starts at (3, 2, 0).
    DebugPen{color, time}.Grid({center.x - width / 2, center.y - height / 2, 0}, 1, 1, {width, 0, 0}, {0, height, 0});
}

void DrawFOV(const FOVInfo& fov) {
    if (!DevSetting::EnableDraw()) return;
    // Set before the angle is tested, so a negative angle still changes the gizmo colour.
    if (fov.usingGizmos) GizmoColor() = fov.color;
    if (fov.viewAngle < 0) return;

    constexpr int kDegreesPerStep = 5;
    // At least one step, or the division below would be by zero: 3 degrees gives 1 step, 60 gives
    // 12.
    const int steps = std::max(Math::TruncToInt(fov.viewAngle) / kDegreesPerStep, 1);
    // Half the width to one side: yaw 90, directionAngle 10 and viewAngle 60 sweep from 70 to 130.
    const float firstYaw = fov.root->Yaw() + fov.directionAngle - fov.viewAngle / 2;
    const Vec3 origin = fov.root->Position();
    const DebugPen pen{fov.color, fov.usingGizmos ? 0 : fov.druration};
    // One ray more than there are steps, so that both edges are drawn: 12 steps make 13 rays.
    for (int i = 0; i <= steps; ++i) {
        const Vec3 direction = MathHelper::DirOfYAngle(firstYaw + fov.viewAngle / steps * i);
        const RaycastHit hit = Physics::Raycast(origin, direction, fov.range, fov.obstacleLayer);
        pen.Line(origin, hit ? hit.point : origin + direction * fov.range);
    }
}

void DrawGridLines(const Vec3& rootPos, int width, int length, float tileSize, Color color, float duration) {
    DebugPen{color, duration}.Grid(rootPos, width, length, Math::kRight * tileSize, Math::kForward * tileSize);
}

std::string MethodsOfType(const ComponentType& type, bool includeInfo) {
    std::string text;
    for (const std::string_view method : type.fields().MethodNames()) {
        // Each name ends its own line: method Open of a type named Door gives "Open", or
        // "Door::Open" with includeInfo. A type without methods gives an empty text.
        text += includeInfo ? fmt::format("{}::{}\n", type.name, method) : fmt::format("{}\n", method);
    }
    return text;
}

std::string MethodsOfObject(const Component& component, bool includeInfo) {
    return MethodsOfType(component.Type(), includeInfo);
}

}  // namespace Orvik::Common::DebugDraw
