/*
 * Turns a flat shape on the ground into one entry of the draw list. WorldSize applies the object's
 * scale, and both the bounds and the submitted shape are built from it, so they agree.
 */
#include "engine/render/effects/GroundDecal.h"

#include "engine/render/passes/DrawList.h"

namespace Engine {
namespace {

/// As a share of the shorter half side.
constexpr float kBarRounding = 0.35f;

}  // namespace

REGISTER_COMPONENT(GroundDecal);

void GroundDecal::Describe(Fields<GroundDecal>& fields) {
    fields.Base<Drawable>();
    fields.Add("shape", &GroundDecal::m_Shape);
    fields.Add("color", &GroundDecal::m_Color);
    fields.Add("size", &GroundDecal::m_Size);
    fields.Add("fill", &GroundDecal::m_Fill);
    fields.Add("outline", &GroundDecal::m_Outline);
    fields.Add("softness", &GroundDecal::m_Softness);
    fields.Add("progress", &GroundDecal::m_Progress);
    fields.Add("dashes", &GroundDecal::m_Dashes);
}

Bounds GroundDecal::WorldBounds() const {
    const Vec2 size = WorldSize();
    // A bar starts at the object, so its middle lies half its length ahead.
    const Bounds local{{0, 0, m_Shape == Shape::Bar ? size.y / 2 : 0}, {size.x, 0, size.y}};
    // The size is scaled already; a scale other than 1 here would count it twice.
    return local.Transformed(Math::Compose(Owner().Position() + Math::kUp * kLift, Owner().Rotation(), Vec3(1)));
}

void GroundDecal::Submit(DrawList& list) const {
    const Bounds bounds = WorldBounds();
    const Vec2 half = WorldSize() / 2.0f;
    const float shorter = std::min(half.x, half.y);
    if (shorter <= 0 || !list.view.frustum.Touches(bounds)) return;

    // The centre comes from the bounds and so includes the lift and a bar's offset. Softness
    // becomes a length here, while the outline is passed unscaled. A bar with half sides 0.5 and 2
    // gets a corner radius of 0.175.
    list.decals.Add({.centre = bounds.center,
                     .rotation = Owner().Rotation(),
                     .order = {SortingOrder(), InstanceId()},
                     .half = half,
                     .cornerRadius = m_Shape == Shape::Bar ? shorter * kBarRounding : shorter,
                     .outline = m_Outline,
                     .fill = m_Fill,
                     .softness = m_Softness * shorter,
                     .progress = m_Progress,
                     .dashes = float(m_Dashes),
                     .color = PackedColor::From(m_Color * Tint())});
}

Vec2 GroundDecal::WorldSize() const {
    const Vec3 scale = Owner().WorldScale();
    // A mirrored object has a negative scale, which would otherwise give a negative size and be
    // skipped by Submit.
    return glm::abs(m_Size * Vec2(scale.x, scale.z));
}

}  // namespace Engine
