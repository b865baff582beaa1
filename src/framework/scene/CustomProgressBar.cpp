/*
 * Shows a value by scaling the value sprite's object along x; the fill is stored nowhere else and
 * is read back from that scale. Fill and value colour both go through ValueSprite, which finds the
 * sprite on first use and keeps it. The background reference must be set before either is used.
 */
#include "framework/scene/CustomProgressBar.h"

#include "engine/render/effects/SpriteRenderer.h"

namespace Orvik::Common {

void CustomProgressBar::Describe(Fields<CustomProgressBar>& fields) {
    fields.Add("sprProgressBar", &CustomProgressBar::sprProgressBar);
}

float CustomProgressBar::FillAmount() const {
    return ValueSprite().Owner().LocalScale().x;
}

void CustomProgressBar::SetFillAmount(float amount) {
    SceneObject& value = ValueSprite().Owner();
    // Only x carries the fill, and 1.3 is stored as 1.
    value.SetLocalScale({Math::Clamp01(amount), value.LocalScale().y, value.LocalScale().z});
}

Color CustomProgressBar::BgColor() const {
    return sprProgressBar->GetColor();
}

void CustomProgressBar::SetBgColor(const Color& color) {
    sprProgressBar->SetColor(color);
}

Color CustomProgressBar::ValueColor() const {
    return ValueSprite().GetColor();
}

void CustomProgressBar::SetValueColor(const Color& color) {
    ValueSprite().SetColor(color);
}

SceneObject& CustomProgressBar::Owner() const {
    return sprProgressBar->Owner();
}

SpriteRenderer& CustomProgressBar::ValueSprite() const {
    // The search starts at the children because the background has a SpriteRenderer of its own,
    // which must not be taken for the value.
    for (int i = 0; !m_SprProgressBarValue && i < Owner().ChildCount(); ++i) {
        m_SprProgressBarValue = Owner().Child(i).GetComponentInChildren<SpriteRenderer>();
    }
    return *m_SprProgressBarValue;
}

}  // namespace Orvik::Common
