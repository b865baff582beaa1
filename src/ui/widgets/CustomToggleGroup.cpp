/*
 * Moves and resizes a shared highlight to match a given tab, at once or over time. Without a
 * highlight assigned, SetTarget does nothing.
 */
#include "ui/widgets/CustomToggleGroup.h"

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"

namespace Orvik::Components {

REGISTER_COMPONENT(CustomToggleGroup);

void CustomToggleGroup::Describe(Fields<CustomToggleGroup>& fields) {
    fields.Base<ToggleGroup>();
    fields.Add("dynamicBackground", &CustomToggleGroup::dynamicBackground);
}

void CustomToggleGroup::SetTarget(Ref<RectTransform> target, float tweenDuration) {
    if (!dynamicBackground) return;

    // The target is read at every step, as a layout may be moving it too.
    const auto approach = [this, target, position = dynamicBackground->AnchoredPosition(),
                           size = dynamicBackground->SizeDelta()](float t) {
        // The start is captured by value, so each step blends from the same place: from x 0 to a
        // target at 100, t 0.5 gives 50.
        dynamicBackground->SetAnchoredPosition(glm::mix(position, target->AnchoredPosition(), t));
        dynamicBackground->SetSizeDelta(glm::mix(size, target->SizeDelta(), t));
    };
    // An earlier slide has to stop first, even before a jump, or it would go on pulling the
    // highlight to the old tab.
    Tweens::KillAllOf(this);
    if (tweenDuration <= 0) return approach(1);
    Tweens::Progress(this, tweenDuration, Bind(target, approach)).SetEase(Ease::OutCubic);
}

}  // namespace Orvik::Components
