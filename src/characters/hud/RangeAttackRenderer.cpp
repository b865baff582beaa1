/*
 * Draws the ring as straight segments on a line renderer, and each Init lays all its points anew
 * for the given radius.
 */
#include "characters/hud/RangeAttackRenderer.h"

#include "engine/render/effects/LineRenderer.h"

namespace BW {

REGISTER_COMPONENT(RangeAttackRenderer);

void RangeAttackRenderer::Describe(Fields<RangeAttackRenderer>& fields) {
    fields.Add("m_Segments", &RangeAttackRenderer::m_Segments);
    fields.Add("m_XRradius", &RangeAttackRenderer::m_XRradius);
    fields.Add("m_YRadius", &RangeAttackRenderer::m_YRadius);
    fields.Add("line", &RangeAttackRenderer::line);
}

void RangeAttackRenderer::OnValidate() {
    if (!line) line = GetComponent<LineRenderer>();
}

void RangeAttackRenderer::Init(float radius) {
    constexpr float kFirstAngle = 20;
    m_XRradius = m_YRadius = radius;
    line->SetUsesWorldSpace(false);
    // One point more than segments closes the ring: with 50 segments, point 50 lies at 380
    // degrees, on top of point 0 at 20.
    line->SetPointCount(m_Segments + 1);
    for (int i = 0; i <= m_Segments; ++i) {
        const Vec3 direction =
            Math::DirectionOfYaw(kFirstAngle + static_cast<float>(i) * 360 / static_cast<float>(m_Segments));
        line->SetPoint(i, {direction.x * m_XRradius, direction.z * m_YRadius, 0});
    }
}

}  // namespace BW
