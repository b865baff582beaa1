#pragma once

#include "combat/warnings/WarningPhase.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/scene/Layers.h"

namespace Engine {
class LineRenderer;
}

namespace BW::GamePlay {

/// The line on the ground along which a dash will go. It widens as it fades in, and flashes before the move.
class LineWarningFX : public Component {
public:
    static void Describe(Fields<LineWarningFX>& fields);

    void Init() { HideWarning(); }
    void HideWarning();
    /// Fades in over `transition` seconds. A line that is shown already only moves.
    void ShowWarning(Vec3 from, Vec3 to, float transition);
    void HighlightWarning(float duration) { m_Highlight.Start(duration); }

    /// Draws itself for `lifeTime` seconds along the object's forward axis, as far as the first obstacle.
    void DrawFowardLine(Ref<SceneObject> from, float maxLength, float lifeTime, float yOffset, LayerMask obstacles,
                        Action<> onUpdate, Action<> onComplete);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Blend(float progress);
    void SetPoints(Vec3 from, Vec3 to);

    Ref<LineRenderer> mLineRenderer;
    // At the start of the transition, and at its end.
    List<Color> mColorsOverLifeTime;
    List<float> mSizesOverLifeTime;
    /// The two between which mHighlightCurve blends.
    List<Color> mColorsHighlight;
    Curve mHighlightCurve;
    /// The transition of DrawFowardLine.
    Curve mAnimCurve;

    WarningPhase m_Transition;
    WarningPhase m_Highlight;
};

}  // namespace BW::GamePlay
