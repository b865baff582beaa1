/*
 * Counts the drawables in view and calls out when the count leaves zero or returns to it.
 */
#include "battle/scenery/visibility/VisibleChecker.h"

#include "engine/render/Drawable.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(VisibleChecker);

void VisibleChecker::OnCreate() {
    for (const Ref<Drawable>& renderer : Owner().GetComponents<Drawable>()) {
        renderer->WatchVisibility(Bind(this, &VisibleChecker::Report));
    }
}

void VisibleChecker::Report(bool visible) {
    m_VisibleCount += visible ? 1 : -1;
    // A fall from 2 to 1 also leaves 1, so `visible` is tested too.
    if (visible && m_VisibleCount == 1) onBecameVisible();
    if (m_VisibleCount == 0) onBecameInvisible();
}

}  // namespace BW::GamePlay
