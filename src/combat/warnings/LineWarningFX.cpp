/*
 * Draws a two-point warning line in one of two ways. ShowWarning() takes fixed ends and leaves the
 * fade to OnUpdate() and the m_Transition clock. DrawFowardLine() follows an object by means of a
 * tween and does not touch that clock. Both share Blend() and SetPoints(), and in both the line
 * stays switched on until HideWarning().
 */
#include "combat/warnings/LineWarningFX.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(LineWarningFX);

void LineWarningFX::Describe(Fields<LineWarningFX>& fields) {
    fields.Add("mLineRenderer", &LineWarningFX::mLineRenderer);
    fields.Add("mColorsOverLifeTime", &LineWarningFX::mColorsOverLifeTime);
    fields.Add("mColorsHighlight", &LineWarningFX::mColorsHighlight);
    fields.Add("mSizesOverLifeTime", &LineWarningFX::mSizesOverLifeTime);
    fields.Add("mHighlightCurve", &LineWarningFX::mHighlightCurve);
    fields.Add("mAnimCurve", &LineWarningFX::mAnimCurve);
}

void LineWarningFX::OnStart() {
    mLineRenderer->SetCastsShadows(false);
    mLineRenderer->SetReceivesShadows(false);
}

void LineWarningFX::HideWarning() {
    mLineRenderer->Owner().SetActive(false);
    m_Transition = m_Highlight = {};
}

void LineWarningFX::ShowWarning(Vec3 from, Vec3 to, float transition) {
    SetPoints(from, to);
    // The renderer's active state marks the line as shown, so repeated calls move the ends without
    // restarting the fade.
    if (mLineRenderer->Owner().IsActiveSelf()) return;
    mLineRenderer->Owner().SetActive(true);
    // Clears the width and colour left from the last showing, which would otherwise be visible
    // until the first Blend().
    mLineRenderer->SetWidths(0, 0);
    mLineRenderer->SetColors(Color::Clear(), Color::Clear());
    m_Transition.Start(transition);
}

void LineWarningFX::OnUpdate() {
    if (m_Transition.IsRunning()) Blend(m_Transition.Advance());
    // Comes after Blend(), so a flash overrides the fade's colour but keeps its width.
    if (m_Highlight.IsRunning()) {
        const float flash = mHighlightCurve.Evaluate(m_Highlight.Advance());
        const Color color = Math::Lerp(mColorsHighlight[0], mColorsHighlight[1], flash);
        mLineRenderer->SetColors(color, color);
    }
}

void LineWarningFX::DrawFowardLine(Ref<SceneObject> from, float maxLength, float lifeTime, float yOffset,
                                   LayerMask obstacles, Action<> onUpdate, Action<> onComplete) {
    const Vec3 lift = Math::kUp * yOffset;
    mLineRenderer->Owner().SetActive(true);
    mLineRenderer->SetWidths(0, 0);
    // Obstacles are not considered yet, which does not show because the width is still zero.
    SetPoints(from->Position() + lift, from->Position() + lift + from->Forward() * maxLength);

    // Everything is captured by value, since the tween goes on calling this after the method has
    // returned.
    const auto draw = [=, this](float progress) {
        // If the object is gone, the line stays where it was last drawn and onUpdate is no longer
        // called.
        if (!from) return;
        const Vec3 start = from->Position() + lift;
        // Cast anew at each step, because the object may move or turn while the line is drawn.
        const RaycastHit wall = Physics::Raycast(start, from->Forward(), maxLength, obstacles);
        SetPoints(start, wall ? wall.point : start + from->Forward() * maxLength);
        // The progress is shaped twice: first by the tween's bounce, then by mAnimCurve.
        Blend(mAnimCurve.Evaluate(progress));
        onUpdate();
    };
    Tweens::Progress(this, lifeTime, draw).SetEase(Ease::InOutBounce).OnComplete(onComplete);
}

void LineWarningFX::Blend(float progress) {
    // Sizes of 0.2 and 1 give a width of 0.6 at a progress of 0.5. Both lists need two entries.
    const float width = Math::Lerp(mSizesOverLifeTime[0], mSizesOverLifeTime[1], progress);
    const Color color = Math::Lerp(mColorsOverLifeTime[0], mColorsOverLifeTime[1], progress);
    mLineRenderer->SetWidths(width, width);
    mLineRenderer->SetColors(color, color);
}

void LineWarningFX::SetPoints(Vec3 from, Vec3 to) {
    mLineRenderer->SetPoint(0, from);
    mLineRenderer->SetPoint(1, to);
}

}  // namespace BW::GamePlay
