#pragma once

#include <optional>

#include "framework/scene/ComponentExtension.h"

/// Plain lists of view items, in which an item is free while its object is switched off. To refresh a view: `Free`
/// the list, then for each entry `Obtain` an item, fill it in, and switch it on.
namespace Orvik::Common::ComponentExtension {

namespace Detail {

template <class T>
Ref<T> FirstFree(const List<Ref<T>>& pool) {
    const auto found = std::ranges::find_if(pool, [](const Ref<T>& item) { return !item->Owner().IsActiveSelf(); });
    return found == pool.end() ? nullptr : *found;
}

}  // namespace Detail

/// A free item where it stands, else a new copy of the template.
template <class T>
Ref<T> Obtain(List<Ref<T>>& pool, std::type_identity_t<Ref<T>> prefab, Ref<SceneObject> parent) {
    if (const Ref<T> item = Detail::FirstFree(pool)) return item;
    return pool.emplace_back(Clone(prefab, parent));
}

/// A free item, else a new copy of the template; either way at the parent's origin.
template <class T>
Ref<T> Obtain(List<Ref<T>>& pool, Ref<SceneObject> prefab, Ref<SceneObject> parent, std::optional<std::string> name) {
    Ref<T> item = Detail::FirstFree(pool);
    if (!item) {
        item =
            pool.emplace_back(Instantiate(prefab, parent, name.value_or(prefab->Name()))->template GetComponent<T>());
    } else {
        SetParent(item, parent);
    }
    item->Owner().SetLocalPosition({});
    return item;
}

/// The same with item 0 as the template. Unless it is given a name, the fourth "Row" is "Row_4".
template <class T>
Ref<T> Obtain(List<Ref<T>>& pool, Ref<SceneObject> parent, std::optional<std::string> name = std::nullopt) {
    SceneObject& first = pool[0]->Owner();
    return Obtain(pool, first, parent, name.value_or(Format("{0}_{1}", first.Name(), pool.Count() + 1)));
}

/// The last free item, moved to the end of the list; else a copy of item 0 while there are fewer than `max`;
/// else the last item as it is.
template <class T>
Ref<T> Obtain(List<Ref<T>>& pool, Ref<SceneObject> parent, int max, const std::string& name = {}) {
    Ref<T> item = Detail::FirstFree(List<Ref<T>>(pool.rbegin(), pool.rend()));
    if (item) {
        pool.Remove(item);
        SetParent(item, parent);
    } else if (pool.Count() < max) {
        item = Instantiate(pool[0], parent, name.empty() ? pool[0]->Owner().Name() : name);
    } else {
        return pool.back();
    }
    item->Owner().SetLocalPosition({});
    item->Owner().SetLocalScale(Vec3(1));
    return pool.emplace_back(item);
}

/// Adds that many free copies.
template <class T>
void Prepare(List<Ref<T>>& pool, Ref<SceneObject> prefab, Ref<SceneObject> parent, int count) {
    for (int i = 0; i < count; ++i) {
        const Ref<SceneObject> copy = Clone(prefab, parent);
        copy->SetActive(false);
        pool.push_back(copy->GetComponent<T>());
    }
}

template <class T>
void Prepare(List<Ref<T>>& pool, std::type_identity_t<Ref<T>> prefab, Ref<SceneObject> parent, int count,
             const std::string& name = {}) {
    for (int i = 0; i < count; ++i) {
        const Ref<T> copy = Instantiate(prefab, parent, name.empty() ? prefab->Owner().Name() : name);
        SetActive(copy, false);
        pool.push_back(copy);
    }
}

template <class T>
void Free(const List<Ref<T>>& pool) {
    for (int i = 0; i < pool.Count(); ++i) SetActive(pool[i], false);
}

/// Also moves every item under the parent.
template <class T>
void Free(const List<Ref<T>>& pool, Ref<SceneObject> parent) {
    for (int i = 0; i < pool.Count(); ++i) {
        SetParent(pool[i], parent);
        SetActive(pool[i], false);
    }
}

}  // namespace Orvik::Common::ComponentExtension
