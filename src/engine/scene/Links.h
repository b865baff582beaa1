#pragma once

#include "engine/core/Codec.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The object that a link in content names; null for "". Fails when there is none.
///
///   "."              the object that holds the link; ".." its parent
///   "Gun"            the nearest object of that name: first below the holder, then below each of its ancestors
///   "Left/Gun"       the nearest "Gun" below the nearest "Left"
///   "@Effects/Boom"  the root of that template; "@Effects/Boom>Ring" an object inside it
SceneObject* ResolveLink(const Reader& reader);

/// Follows a path of names as a link does, but only downwards. Null when it leads nowhere.
SceneObject* FollowNames(SceneObject& from, std::string_view path);

/// A link to an object, or to the first component of that type on it. A clone's links into its own tree point to
/// the copies; all others stay as they are.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Reader& reader, Ref<T>& link) {
        SceneObject* object = ResolveLink(reader);
        if constexpr (std::is_same_v<T, SceneObject>) {
            link = object;
        } else {
            link = object ? object->GetComponent<T>() : nullptr;
            if (object && !link) reader.Fail(object->Path() + " has no " + TypeName(typeid(T)));
        }
    }

    static Json Write(const Ref<T>&, JsonMode) { return {}; }

    static void Clone(const Ref<T>& from, Ref<T>& to, const CloneMap& copies) {
        const auto copy = copies.find(from.Get());
        to = copy == copies.end() ? from : Ref<T>(static_cast<T*>(copy->second));
    }
};

}  // namespace Engine
