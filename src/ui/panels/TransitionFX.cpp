/*
 * Places a panel at the start of a slide or fade and lets a tween carry it to the end.
 */
#include "ui/panels/TransitionFX.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"

namespace Orvik::Pattern::UI {

float TransitionFX::OffScreenX() const {
    const Ref<RectTransform> rect = panel->GetComponent<RectTransform>();
    // With a root 1000 wide and a panel of 400 with pivot 0.5 this gives 500 + 200 = 700. Placed
    // at -700, the panel's right edge just meets the root's left edge at -500.
    return panel->GetRootPanel()->GetComponent<RectTransform>()->Width() * 0.5f + rect->Width() * (1 - rect->Pivot().x);
}

void TransitionFX::Slide(float fromX, float toX, float seconds) const {
    const Ref<RectTransform> rect = panel->GetComponent<RectTransform>();
    rect->SetAnchoredPosition({fromX, rect->AnchoredPosition().y});
    Tweens::LocalX(panel->Owner(), toX, seconds);
}

void TransitionFX::Fade(float from, float to, float seconds) const {
    const Ref<CanvasGroup> group = panel->GetCanvasGroup();
    // Set at once, so the old alpha does not linger until the tween's first step.
    group->SetAlpha(from);
    Tweens::Value(group, from, to, seconds, Bind(group, &CanvasGroup::SetAlpha));
}

}  // namespace Orvik::Pattern::UI
