/*
 * Shows a warning circle by scaling and tinting a sprite. ShowWarning() and HighlightWarning()
 * only start clocks and store values, and OnUpdate() applies them frame by frame. HideWarning()
 * resets both clocks, which is also what allows the next ShowWarning() to start afresh.
 */
#include "combat/warnings/CircleWarningFX.h"

#include "engine/render/effects/SpriteRenderer.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(CircleWarningFX);

void CircleWarningFX::Describe(Fields<CircleWarningFX>& fields) {
    fields.Add("m_SpriteRenderer", &CircleWarningFX::m_SpriteRenderer);
    fields.Add("m_ColorsOverLifeTime", &CircleWarningFX::m_ColorsOverLifeTime);
    fields.Add("m_ColorsHighlight", &CircleWarningFX::m_ColorsHighlight);
    fields.Add("m_HighlightCurve", &CircleWarningFX::m_HighlightCurve);
}

void CircleWarningFX::HideWarning() {
    m_SpriteRenderer->SetEnabled(false);
    m_Transition = m_Highlight = {};
}

void CircleWarningFX::ShowWarning(Vec3 to, float radius, float transition) {
    m_Position = to;
    m_Radius = radius;
    // The duration stays set after the transition ends, so it marks the circle as shown until
    // HideWarning(). A new radius takes effect only while the circle is still growing.
    if (m_Transition.duration > 0) return;
    m_SpriteRenderer->SetEnabled(true);
    m_SpriteRenderer->Owner().SetLocalScale({});
    m_SpriteRenderer->SetColor(Color::Clear());
    m_Transition.Start(transition);
}

void CircleWarningFX::OnUpdate() {
    if (m_Transition.IsRunning()) {
        const float progress = m_Transition.Advance();
        // With a radius of 3, halfway through the transition the scale is 1.5.
        m_SpriteRenderer->Owner().SetLocalScale(Vec3(Math::Lerp(0.0f, m_Radius, progress)));
        m_SpriteRenderer->SetColor(Math::Lerp(m_ColorsOverLifeTime[0], m_ColorsOverLifeTime[1], progress));
    }
    // Runs after the transition, so that the flash's colour wins when both are under way.
    if (m_Highlight.IsRunning()) {
        const float flash = m_HighlightCurve.Evaluate(m_Highlight.Advance());
        m_SpriteRenderer->SetColor(Math::Lerp(m_ColorsHighlight[0], m_ColorsHighlight[1], flash));
    }
    Owner().SetPosition(m_Position);
}

}  // namespace BW::GamePlay
