/*
 * Turns a list of points into one ribbon whose width and colour run from a start value to an end
 * value. WorldPoint places the points for both the bounds and the drawing.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/effects/GroundDecal.h"
#include "engine/render/passes/DrawList.h"

namespace Engine {

REGISTER_COMPONENT(LineRenderer);

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Base<Effect>();
    fields.Add("points", &LineRenderer::m_Points);
    fields.Add("worldSpace", &LineRenderer::m_WorldSpace);
    fields.Add("width", &LineRenderer::m_Width);
    fields.Shorthand("color", &LineRenderer::ReadColor);
    fields.Add("startColor", &LineRenderer::m_StartColor);
    fields.Add("endColor", &LineRenderer::m_EndColor);
    fields.Add("flat", &LineRenderer::m_Flat);
}

void LineRenderer::SetColors(const Color& start, const Color& end) {
    m_StartColor = start;
    m_EndColor = end;
}

Bounds LineRenderer::WorldBounds() const {
    // Starts at the first point, so that the box does not stretch to a place the line never
    // touches.
    Bounds bounds{m_Points.empty() ? Owner().Position() : WorldPoint(m_Points[0]), {}};
    for (const Vec3& point : m_Points) bounds.Include({WorldPoint(point), Vec3(std::max(m_Width.x, m_Width.y))});
    return bounds;
}

void LineRenderer::Submit(DrawList& list) const {
    // Fewer than two points make no line, and one would divide by zero below.
    if (m_Points.Count() < 2 || !list.effects.Begin(*this, Look())) return;

    const Vec3 lift(0, m_Flat ? GroundDecal::kLift : 0, 0);
    const Color tint = Tint();
    std::vector<RibbonPoint> ribbon;
    for (int i = 0; i < m_Points.Count(); ++i) {
        // Goes by the point's number, not by distance: the middle one of three gets 0.5 wherever
        // it lies.
        const float t = float(i) / float(m_Points.Count() - 1);
        ribbon.push_back({WorldPoint(m_Points[i]) + lift, Math::Lerp(m_Width.x, m_Width.y, t),
                          Math::Lerp(m_StartColor, m_EndColor, t) * tint});
    }
    list.effects.AddRibbon(ribbon, m_Flat);
}

}  // namespace Engine
