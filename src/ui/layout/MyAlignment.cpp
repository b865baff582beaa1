/*
 * Holds what alignments share: which children take part, and where a move stands at a given
 * progress.
 */
#include "ui/layout/MyAlignment.h"

#include "engine/canvas/layout/LayoutItem.h"

namespace Orvik::Components {

void MyAlignment::Describe(Fields<MyAlignment>& fields) {
    fields.Add("tweenTime", &MyAlignment::tweenTime);
    fields.Add("animCurve", &MyAlignment::animCurve);
}

List<Ref<SceneObject>> MyAlignment::ActiveChildren() const {
    List<Ref<SceneObject>> children = Owner().Children();
    children.RemoveIf([](const Ref<SceneObject>& child) {
        const Ref<LayoutItem> item = child->GetComponent<LayoutItem>();
        // Looks at the child's own switch, so children can be arranged while a parent is hidden.
        return !child->IsActiveSelf() || (item && item->ignored);
    });
    return children;
}

Vec3 MyAlignment::PositionAt(const Move& move, float progress) const {
    // A single key has the same value throughout, which would hold the child still.
    const bool curved = animCurve && animCurve->Keys().Count() > 1;
    return Math::Lerp(move.from, move.to, curved ? animCurve->Evaluate(progress) : progress);
}

}  // namespace Orvik::Components
