#pragma once

#include "combat/warnings/WarningPhase.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"

namespace Engine {
class SpriteRenderer;
}

namespace BW::GamePlay {

/// A warning circle that grows from nothing, and flashes as the line does.
class CircleWarningFX : public Component {
public:
    static void Describe(Fields<CircleWarningFX>& fields);

    void Init() { HideWarning(); }
    void HideWarning();
    /// Grows over `transition` seconds. A circle that is shown already only moves.
    void ShowWarning(Vec3 to, float radius, float transition);
    void HighlightWarning(float duration) { m_Highlight.Start(duration); }

private:
    void OnUpdate() override;

    Ref<SpriteRenderer> m_SpriteRenderer;
    /// At the start of the transition, and at its end.
    List<Color> m_ColorsOverLifeTime;
    /// The two between which m_HighlightCurve blends.
    List<Color> m_ColorsHighlight;
    Curve m_HighlightCurve;

    WarningPhase m_Transition;
    WarningPhase m_Highlight;
    Vec3 m_Position;
    float m_Radius = 0;
};

}  // namespace BW::GamePlay
