/*
 * Offers slides between the sides and a resting place, and a fade, each started by one call on the
 * panel held here.
 */
#pragma once

#include "ui/panels/PanelController.h"

namespace Orvik::Pattern::UI {

/// Slides or fades a panel with tweens, in game time.
class TransitionFX {
public:
    TransitionFX(Ref<PanelController> moved, Vec2 defaultPosition)
        : panel(moved), mDefaultAnchoredPosition(defaultPosition) {}

    // The negated offset starts it beyond the left edge.
    void TransitLeftToMid(float seconds) const { Slide(-OffScreenX(), mDefaultAnchoredPosition.x, seconds); }
    void TransitMidToRight(float seconds) const { Slide(mDefaultAnchoredPosition.x, OffScreenX(), seconds); }
    void Fade(float from, float to, float seconds) const;

    Ref<PanelController> panel;

private:
    float OffScreenX() const;
    void Slide(float fromX, float toX, float seconds) const;

    // Passed in rather than read from the panel, whose own position changes as it slides.
    Vec2 mDefaultAnchoredPosition;
};

}  // namespace Orvik::Pattern::UI
