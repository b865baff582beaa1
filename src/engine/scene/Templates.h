#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

/// Objects that are authored as files, and kept outside every scene to be cloned.
class Templates {
public:
    /// Loads on first use. A missing or broken template is reported as a fault, and gives an empty Ref.
    static Ref<SceneObject> Load(std::string_view path);

    template <class T>
    static Ref<T> Load(std::string_view path) {
        const Ref<SceneObject> root = Load(path);
        return root ? root->GetComponent<T>() : nullptr;
    }

    /// As Load, but throws ContentError.
    static SceneObject& Require(std::string_view path);
};

/// Copies a template or a live object with all below it: names, switches, local poses, and the listed fields at
/// their present values. An active copy is created and enabled before this returns.
Ref<SceneObject> Clone(const SceneObject& original, Ref<SceneObject> parent = nullptr);

inline Ref<SceneObject> Clone(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr) {
    return Clone(*original, parent);
}

/// Copies the component's whole object, and gives the component's counterpart on the copy.
Component& CloneOwnerOf(const Component& original, Ref<SceneObject> parent);

template <class T>
Ref<T> Clone(Ref<T> original, Ref<SceneObject> parent = nullptr) {
    return static_cast<T&>(CloneOwnerOf(*original, parent));
}

}  // namespace Engine
