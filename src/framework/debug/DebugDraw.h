/*
 * Offers wire shapes as thin wrappers: each builds a DebugPen from colour, duration and depth test
 * and makes one call on it. The inline shapes that draw have a template partner without the
 * colour, which puts in white and forwards the rest. The type of the first optional argument
 * therefore decides between them: a Color selects the full form, a float or a Vec3 the short one.
 * Another group of overloads has empty bodies, so the argument types also settle whether a call
 * shows anything.
 */
#pragma once

#include "framework/debug/DebugPen.h"

/// Wire shapes for developers, shown while `DevSetting::EnableDraw` holds. Durations are seconds, and 0 is one frame.
/// A colour may be left out, for white. See also DebugDrawGizmos.h.
namespace Orvik::Common::DebugDraw {

/// A fan of rays that stop at obstacles.
struct FOVInfo {
    // Must be set unless viewAngle is negative, since DrawFOV reads its yaw and position without a
    // test.
    Ref<SceneObject> root;

    /// The whole width, in degrees.
    float viewAngle = 0;
    // How far each ray looks for an obstacle, and its drawn length when it meets none.
    float range = 0;
    // Passed to the pen as it stands, without the OrWhite step that DrawPoint takes, so set it for
    // a visible fan.
    Color color = Color::Clear();
    // Only colliders on these layers cut a ray short.
    LayerMask obstacleLayer;

    /// Added to the root's yaw.
    float directionAngle = 0;
    // Also sets the shared gizmo colour, and makes the pen's duration 0 in place of druration.
    bool usingGizmos = false;
    // Has no effect while usingGizmos is set.
    float druration = 0;
};

// These three ask the switch themselves, before they do any work.
void DrawLine(const Vec3& start, const Vec3& end, Color color, float duration = 0.5f);
void DrawColoredRectangle(const Vec3& center, float width, float height, Color color, float time = 0.5f);
// A negative viewAngle draws no rays. An angle of 0 draws two that coincide, as one step has two
// ends.
void DrawFOV(const FOVInfo& fov);

// Sends its colour through OrWhite, as the matrix form of DrawLocalCube does; the other shapes
// hand theirs over unchanged.
inline void DrawPoint(const Vec3& position, Color color = Color::White(), float scale = 1, float duration = 0,
                      bool depthTest = true) {
    DebugPen{color, duration, depthTest}.OrWhite().Point(position, scale);
}

void DrawPoint(const Vec3& position, float scale, auto... rest) {
    // The colour in second place leads to the full form, not back here: (p, 2.0f, 5.0f) becomes
    // scale 2 for 5 seconds in white.
    DrawPoint(position, Color::White(), scale, rest...);
}

inline void DrawBounds(const Bounds& bounds, Color color = Color::White(), float duration = 0, bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Box(bounds);
}

// The float is a duration, as bounds carry their own size: (b, 3.0f, false) shows them for 3
// seconds without the depth test.
void DrawBounds(const Bounds& bounds, float duration, auto... rest) {
    DrawBounds(bounds, Color::White(), duration, rest...);
}

// Size and centre are in the object's own space, so the box moves, turns and scales with it: size
// 1 on an object scaled by 2 is 2 units wide. The object must not be null.
inline void DrawLocalCube(Ref<SceneObject> space, const Vec3& size, Color color = Color::White(),
                          const Vec3& center = {}, float duration = 0, bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Box({center, size}, space->WorldMatrix());
}

// Chosen when a Vec3 follows the size; that is the centre, and a duration may come next.
void DrawLocalCube(Ref<SceneObject> space, const Vec3& size, const Vec3& center, auto... rest) {
    DrawLocalCube(space, size, Color::White(), center, rest...);
}

// For a space that has no scene object. An identity matrix places the box directly in world space.
inline void DrawLocalCube(const Mat4& space, const Vec3& size, Color color = Color::White(), const Vec3& center = {},
                          float duration = 0, bool depthTest = true) {
    DebugPen{color, duration, depthTest}.OrWhite().Box({center, size}, space);
}

void DrawLocalCube(const Mat4& space, const Vec3& size, const Vec3& center, auto... rest) {
    DrawLocalCube(space, size, Color::White(), center, rest...);
}

inline void DrawCircle(const Vec3& position, const Vec3& up, Color color = Color::White(), float radius = 1,
                       float duration = 0, bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Circle(position, up, radius);
}

// (p, up, 2.0f, 5.0f) is a radius of 2 for 5 seconds, with the depth test left on.
void DrawCircle(const Vec3& position, const Vec3& up, float radius, auto... rest) {
    DrawCircle(position, up, Color::White(), radius, rest...);
}

/// About world up.
template <class... Rest>
    requires(!(std::is_same_v<Rest, Vec3> || ...))
void DrawCircle(const Vec3& position, Rest... rest) {
    // The constraint turns away packs that hold a Vec3, so this call, which now carries kUp,
    // cannot land here again. (p, 2.0f) goes on to the radius form, which adds white.
    DrawCircle(position, Math::kUp, rest...);
}

inline void DrawWireSphere(const Vec3& position, Color color = Color::White(), float radius = 1, float duration = 0,
                           bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Sphere(position, radius);
}

void DrawWireSphere(const Vec3& position, float radius, auto... rest) {
    DrawWireSphere(position, Color::White(), radius, rest...);
}

inline void DrawCylinder(const Vec3& start, const Vec3& end, Color color = Color::White(), float radius = 1,
                         float duration = 0, bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Cylinder(start, end, radius);
}

// The first float is the radius, the next the duration: (a, b, 0.5f, 2.0f) lasts 2 seconds.
void DrawCylinder(const Vec3& start, const Vec3& end, float radius, auto... rest) {
    DrawCylinder(start, end, Color::White(), radius, rest...);
}

// The number after the colour is an angle, where the round shapes above take a radius.
inline void DrawCone(const Vec3& position, const Vec3& direction, Color color = Color::White(), float angle = 45,
                     float duration = 0, bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Cone(position, direction, angle);
}

void DrawCone(const Vec3& position, const Vec3& direction, float angle, auto... rest) {
    DrawCone(position, direction, Color::White(), angle, rest...);
}

/// About world up.
template <class... Rest>
    requires(!(std::is_same_v<Rest, Vec3> || ...))
void DrawCone(const Vec3& position, Rest... rest) {
    // Constrained like DrawCircle: (p, 30.0f) becomes a cone of angle 30 along kUp, in white.
    DrawCone(position, Math::kUp, rest...);
}

inline void DrawArrow(const Vec3& position, const Vec3& direction, Color color = Color::White(), float duration = 0,
                      bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Arrow(position, direction);
}

// An arrow has no radius or angle, so the float here is its duration: 2.0f means 2 seconds, not a
// width.
void DrawArrow(const Vec3& position, const Vec3& direction, float duration, auto... rest) {
    DrawArrow(position, direction, Color::White(), duration, rest...);
}

inline void DrawCapsule(const Vec3& start, const Vec3& end, Color color = Color::White(), float radius = 1,
                        float duration = 0, bool depthTest = true) {
    DebugPen{color, duration, depthTest}.Capsule(start, end, radius);
}

// Takes its arguments in the order of DrawCylinder, so one can replace the other without changes
// to the call.
void DrawCapsule(const Vec3& start, const Vec3& end, float radius, auto... rest) {
    DrawCapsule(start, end, Color::White(), radius, rest...);
}

/// On the ground. The default colour is invisible.
void DrawGridLines(const Vec3& rootPos, int width, int length, float tileSize, Color color = Color::Clear(),
                   float duration = 0.1f);

// These draw nothing.
inline void DrawLine(const Vec3& /*start*/, const Vec3& /*dir*/, float /*length*/, Color, float /*duration*/ = 0.1f) {}
inline void DrawRectangle(const Box2&, Color, float /*duration*/ = 10) {}
inline void DrawRectangle(const Vec2& /*center*/, const Vec2& /*size*/, Color, float /*duration*/ = 1) {}
// Of the DrawColoredRectangle overloads, the one with a centre, width and height draws; passing
// Bounds, a Box2 or a Collider shows nothing.
inline void DrawColoredRectangle(const Bounds&, Color, float /*duration*/) {}
inline void DrawColoredRectangle(const Box2&, Color, float /*duration*/) {}
inline void DrawColoredRectangle(const Collider&, Color, float /*duration*/) {}
inline void DrawEllipse(const Vec2& /*center*/, const Vec2& /*size*/, Color, float /*duration*/ = 0.5f) {}
inline void DrawEllipse(const Vec2& /*center*/, float /*width*/, float /*height*/, Color, float /*duration*/ = 0.5f) {}
inline void DrawText(std::string_view, const Vec3& /*worldPos*/, std::optional<Color> = {}) {}

/// A line for each method that content can call by name; with `includeInfo`, qualified by its class.
std::string MethodsOfType(const ComponentType& type, bool includeInfo = false);
// Needs a live component; MethodsOfType gives the same text from the type alone.
std::string MethodsOfObject(const Component& component, bool includeInfo = false);

}  // namespace Orvik::Common::DebugDraw
