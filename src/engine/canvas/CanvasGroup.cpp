/*
 * Registers the group's fields and decides whether an object's controls may work, by asking the
 * object and then each of its ancestors.
 */
#include "engine/canvas/CanvasGroup.h"

namespace Engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::m_Alpha);
    fields.Add("interactable", &CanvasGroup::m_Interactable);
    fields.Add("blocksTouches", &CanvasGroup::m_BlocksTouches);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const CanvasGroup* group = object.FindComponent<CanvasGroup>();
    // A disabled group has no say, so the search goes on above it.
    if (group && group->IsEnabled() && !group->m_Interactable) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

}  // namespace Engine
