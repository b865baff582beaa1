#pragma once

#include "engine/scene/Scenes.h"
#include "framework/Namespaces.h"

namespace BW::SceneControls {

/// The component on the object of that name, in any loaded scene. A panel's template and its live copy share a
/// name, so an active object is preferred. Empty when there is none. It walks the scenes: not for every frame of a
/// busy screen, but cheap enough for a lesson that waits on one control.
template <class T>
Ref<T> Find(std::string_view name) {
    Ref<T> inactive;
    for (const Ref<T>& component : Scenes::FindAll<T>(Inactive::Include)) {
        if (component->Name() != name) continue;
        if (component->Owner().IsActive()) return component;
        if (!inactive) inactive = component;
    }
    return inactive;
}

}  // namespace BW::SceneControls
