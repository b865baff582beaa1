#pragma once

#include "engine/scene/Templates.h"
#include "framework/util/QUtil.h"
#include "framework/util/QUtilExtension.h"

namespace Engine {
class PathAgent;
}

/// Switching and finding objects. Searches begin with the root, go depth first, include what is switched off, and
/// take one component from each object. See also ItemLists.h and ImageExtension.h.
namespace Orvik::Common::ComponentExtension {

/// A missing target is logged, and no fault: views may switch their optional parts without looking.
void SetActive(Ref<Component> target, bool active);

/// The object's own switch; false, and logged, for a missing target.
bool IsActive(Ref<Component> target);

/// Keeps the world pose.
void SetParent(Ref<Component> target, Ref<SceneObject> parent);

/// Only an agent that is switched on and stands on the graph takes any notice.
void StopMove(Ref<PathAgent> agent, bool stop);

int GameObjectId(Ref<Component> target);
bool IsPrefab(Ref<SceneObject> target);
bool CompareTags(Ref<SceneObject> object, const List<std::string>& tags);
bool CompareTags(Ref<Component> collider, const List<std::string>& tags);

/// Whether it was never set. One whose target was destroyed is not null.
template <class T>
bool IsNull(const Ref<T>& reference) {
    return reference.IsNull();
}

template <class T>
bool IsNotNull(const Ref<T>& reference) {
    return !reference.IsNull();
}

template <class T>
Ref<T> GetOrAddComponent(Ref<SceneObject> object) {
    return object->GetOrAddComponent<T>();
}

template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent, std::string name) {
    const Ref<T> copy = Clone(original, parent);
    if constexpr (std::is_same_v<T, SceneObject>) {
        copy->SetName(std::move(name));
    } else {
        copy->Owner().SetName(std::move(name));
    }
    return copy;
}

using QUtilExtension::ToList;

/// Every descendant, without the parent itself.
List<Ref<SceneObject>> GetAllChildren(Ref<SceneObject> parent);

/// Ignores case. With `contain`, part of the name will do.
Ref<SceneObject> FindChildObject(Ref<SceneObject> root, std::string_view name, bool contain = false);

template <class T>
List<Ref<T>> FindComponentsInChildren(Ref<SceneObject> root) {
    List<Ref<T>> found;
    if (const Ref<T> own = root->GetComponent<T>()) found.push_back(own);
    for (int i = 0; i < root->ChildCount(); ++i) found.Append(FindComponentsInChildren<T>(root->Child(i)));
    return found;
}

template <class T>
void FindComponentsInChildren(Ref<SceneObject> root, List<Ref<T>>& output) {
    output = FindComponentsInChildren<T>(root);
}

template <class T>
Ref<T> FindComponentInChildren(Ref<SceneObject> root) {
    return root->GetComponentInChildren<T>();
}

template <class T>
void FindComponentInChildren(Ref<SceneObject> root, Ref<T>& output) {
    output = FindComponentInChildren<T>(root);
}

/// By the name of its object, as for FindChildObject.
template <class T>
Ref<T> FindComponentInChildren(Ref<SceneObject> root, std::string_view name, bool contain = false) {
    for (const Ref<T>& component : FindComponentsInChildren<T>(root)) {
        if (QUtil::NameMatches(component->Owner().Name(), name, contain)) return component;
    }
    return nullptr;
}

template <class T>
Ref<T> FindComponentInChildrenWithIndex(Ref<SceneObject> root, int index) {
    const List<Ref<T>> found = FindComponentsInChildren<T>(root);
    return found.HasIndex(index) ? found[index] : nullptr;
}

template <class T>
Ref<T> FindComponentInParent(Ref<SceneObject> object) {
    return object->GetComponentInParent<T>();
}

/// By its exact name.
template <class T>
Ref<T> Find(const List<Ref<T>>& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [name](const Ref<T>& item) { return item->Name() == name; });
    return found == items.end() ? nullptr : *found;
}

/// Equal names keep their order.
template <class T>
[[nodiscard]] List<Ref<T>> SortByName(List<Ref<T>> items) {
    std::ranges::stable_sort(items, {}, [](const Ref<T>& item) { return ToLowerAscii(item->Name()); });
    return items;
}

}  // namespace Orvik::Common::ComponentExtension
