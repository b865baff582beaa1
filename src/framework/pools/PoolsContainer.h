#pragma once

#include "framework/debug/Debug.h"
#include "framework/pools/CustomPool.h"
#include "framework/pools/IdTable.h"

namespace Orvik::Common {

/// One pool for each template, under one object. It remembers where each copy came from.
template <class T>
class PoolsContainer {
public:
    using Pool = CustomPool<T>;
    using Items = List<Ref<T>>;

    explicit PoolsContainer(Ref<SceneObject> container = nullptr) : container(container) {}

    /// Makes its own container. Each new pool starts with `initialNumber` copies.
    PoolsContainer(std::string containerName, int initialNumber, Ref<SceneObject> parent = nullptr)
        : container(SceneObject::Create(std::move(containerName), parent)), m_InitialNumber(initialNumber) {}

    /// Made on first use.
    Pool& Get(Ref<T> prefab) {
        if (const Shared<Pool>* known = poolDict.Find(IdOf(prefab))) return **known;
        const auto pool = MakeShared<Pool>(prefab, m_InitialNumber, container);
        pool->limitNumber = limitNumber;
        return Add(pool);
    }

    void CreatePool(Ref<T> prefab, const Items& builtInObjects) { Get(prefab).AddOutsiders(builtInObjects); }

    Pool& Add(Ref<T> prefab) {
        if (poolDict.Contains(IdOf(prefab)))
            Debug::Log("Pool Prefab " + prefab->Owner().Name() + " has already existed!");
        return Get(prefab);
    }

    /// When its template has a pool here already, that one takes over the items.
    Pool& Add(Shared<Pool> pool) {
        Shared<Pool>& kept = poolDict[IdOf(pool->Prefab())];
        if (!kept) kept = pool;
        kept->AddMissing(*pool);
        return *kept;
    }

    /// At the world's origin.
    Ref<T> Spawn(Ref<T> prefab) { return Spawn(prefab, {}, true); }
    Ref<T> Spawn(Ref<T> prefab, Ref<SceneObject> point) { return Spawn(prefab, point->Position(), true); }

    Ref<T> Spawn(Ref<T> prefab, Vec3 position, bool isWorldPosition = true) {
        const Ref<T> item = Get(prefab).Spawn(position, isWorldPosition);
        if (item && !m_Clones.Find(IdOf(item))) m_Clones.Add(IdOf(item), {IdOf(prefab), SoleItem(item)});
        return item;
    }

    // An item of unknown origin is offered to every pool.

    void Release(Ref<T> item) {
        const Origin* origin = item ? m_Clones.Find(IdOf(item)) : nullptr;
        Release(origin ? origin->prefabId : 0, item);
    }

    void Release(Ref<T> prefab, Ref<T> item) { Release(IdOf(prefab), item); }

    void Release(int prefabId, Ref<T> item) {
        if (const Shared<Pool>* pool = poolDict.Find(prefabId)) return (*pool)->Release(item);
        ForEachPool([&](Pool& pool) { pool.Release(item); });
    }

    void Release(Ref<SceneObject> object) {
        ForEachPool([&](Pool& pool) { pool.Release(object); });
    }

    void ReleaseAll() {
        ForEachPool([](Pool& pool) { pool.ReleaseAll(); });
    }

    Items GetActiveList() const {
        Items items;
        ForEachPool([&](Pool& pool) { items.Append(pool.ActiveList()); });
        return items;
    }

    Items GetAllItems() const {
        Items items;
        ForEachPool([&](Pool& pool) {
            items.Append(pool.ActiveList());
            items.Append(pool.InactiveList());
        });
        return items;
    }

    Ref<T> FindComponent(Ref<SceneObject> object) const {
        if (!object) return nullptr;
        // A copy's own pool is asked first. With one component there is one answer, whichever pool holds it; a copy
        // that has only its item as such a component is known by its object, so that its components need no search.
        const Origin* origin = m_Clones.Find(object->InstanceId());
        const Shared<Pool>* pool = origin ? poolDict.Find(origin->prefabId) : nullptr;
        if (const Ref<T> item = pool && origin->soleItem ? (*pool)->FindItem(origin->soleItem) : nullptr) return item;

        const Items components = object->GetComponents<T>();
        if (components.empty()) return nullptr;
        if (const Ref<T> item = pool && components.Count() == 1 ? (*pool)->FindAmong(components) : nullptr) {
            return item;
        }
        for (const auto& [prefabId, pool] : poolDict) {
            if (const Ref<T> item = pool->FindAmong(components)) return item;
        }
        return nullptr;
    }

    /// By the id of the template's object.
    OrderedMap<int, Shared<Pool>> poolDict;
    Ref<SceneObject> container;

    /// Given to each new pool.
    int limitNumber = 0;

private:
    /// Where a copy came from, by the id of its template's object.
    struct Origin {
        int prefabId = 0;
        /// Null where its object has other such components, which a search must then weigh.
        Ref<T> soleItem;
    };

    static int IdOf(Ref<T> component) { return component->Owner().InstanceId(); }

    static Ref<T> SoleItem(Ref<T> item) {
        return item->Owner().template GetComponents<T>().Count() == 1 ? item : nullptr;
    }

    /// By index, since an item that is switched off may spawn from a new pool.
    void ForEachPool(auto visit) const {
        for (int i = 0; i < poolDict.Count(); ++i) visit(*poolDict.Entries()[i].second);
    }

    int m_InitialNumber = 0;

    /// By the id of a copy's object.
    IdTable<Origin> m_Clones;
};

}  // namespace Orvik::Common
