#include "engine/render/effects/TrailRenderer.h"

#include "engine/render/passes/DrawList.h"

namespace Engine {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Base<Effect>();
    fields.Add("duration", &TrailRenderer::m_Duration);
    fields.Add("emitting", &TrailRenderer::m_Emitting);
    fields.Add("width", &TrailRenderer::m_Width);
    fields.Add("color", &TrailRenderer::m_Color);
    fields.Add("colorOverLife", &TrailRenderer::m_ColorOverLife);
    fields.Add("spacing", &TrailRenderer::m_Spacing);
    fields.Add("flat", &TrailRenderer::m_Flat);
}

void TrailRenderer::SetEmitting(bool emitting) {
    // Or a band would join the old trail to wherever the object is now.
    if (emitting && !m_Emitting) Clear();
    m_Emitting = emitting;
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{m_Points.empty() ? Owner().Position() : m_Points[0].position, {}};
    for (const Point& point : m_Points) bounds.Include({point.position, Vec3(std::max(m_Width.x, m_Width.y))});
    return bounds;
}

void TrailRenderer::Submit(DrawList& list) const {
    if (m_Points.Count() < 2 || !list.effects.Begin(*this, Look())) return;

    const Color color = m_Color * Tint();
    std::vector<RibbonPoint> ribbon;
    for (const Point& point : m_Points) {
        const float t = Math::InverseLerp(0, m_Duration, point.age);
        const Color faded = (m_ColorOverLife.Evaluate(t) * color) * Color::White().WithAlpha(1 - t * t);
        ribbon.push_back({point.position, Math::Lerp(m_Width.x, m_Width.y, t), faded});
    }
    list.effects.AddRibbon(ribbon, m_Flat);
}

void TrailRenderer::OnDisable() {
    Effect::OnDisable();
    Clear();
}

void TrailRenderer::Step() {
    if (m_Duration <= 0) return Clear();
    Fade();
    if (m_Emitting) Follow();
}

void TrailRenderer::Fade() {
    for (Point& point : m_Points) point.age += Time::Delta();
    // One spent point stays as the tail's tip, for as long as the next is alive.
    while (!m_Points.empty() && m_Points[std::min(1, m_Points.Count() - 1)].age >= m_Duration) m_Points.RemoveAt(0);
}

void TrailRenderer::Follow() {
    // A trail on a shot's body reads the pose that moving the shot has just worked out, and leaves the body's unworked.
    const Point head{Owner().PositionFromPlacedAncestor()};
    const int count = m_Points.Count();
    if (count >= 2 && glm::distance(m_Points[count - 2].position, m_Points[count - 1].position) < m_Spacing) {
        m_Points.back() = head;
    } else {
        m_Points.push_back(head);
    }
}

}  // namespace Engine
