#pragma once

#include "engine/scene/Templates.h"
#include "framework/waits/CoroutineMediator.h"

namespace Orvik::Common {

/// Reuses the copies of one template. They are children of the pool's parent, and die with it.
/// Switching an item on or off runs its hooks, which may call back into the pool: the lists always change first.
template <class T>
class CustomPool : public Object {
public:
    using Items = List<Ref<T>>;

    CustomPool() = default;

    /// With no name, copies are named after the template; with no parent, the pool makes one. A template that stands
    /// in a scene becomes an item itself. `autoRelocate` takes back items that were switched off from outside.
    CustomPool(Ref<T> prefab, int initialCount, Ref<SceneObject> parent, std::string name = {},
               bool autoRelocate = true)
        : m_Prefab(prefab), m_Parent(parent), m_Name(std::move(name)), m_AutoRelocate(autoRelocate) {
        SceneObject& original = m_Prefab->Owner();
        if (m_Name.empty()) m_Name = original.Name();
        if (!m_Parent) m_Parent = SceneObject::Create("Pool_" + m_Name);
        Prepare(initialCount);
        if (original.IsTemplate()) return;

        original.SetParent(m_Parent);
        original.SetAsLastSibling();
        Shelve(m_Prefab);
    }

    CustomPool(Ref<SceneObject> prefab, int initialCount, Ref<SceneObject> parent, std::string name = {},
               bool autoRelocate = true)
        : CustomPool(prefab->GetComponent<T>(), initialCount, parent, std::move(name), autoRelocate) {}

    Ref<T> Prefab() const { return m_Prefab; }
    Ref<SceneObject> Parent() const { return m_Parent; }
    const std::string& Name() const { return m_Name; }

    // These two hold for new copies only.
    void SetParent(Ref<SceneObject> parent) { m_Parent = parent; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// The live lists, oldest first. Walk a copy when items may be released meanwhile.
    Items& ActiveList() { return m_ActiveList; }
    Items& InactiveList() { return m_InactiveList; }

    /// When fewer than `count` items are free, makes that many more.
    void Prepare(int count) {
        if (m_InactiveList.Count() >= count) return;
        for (int i = 0; i < count; ++i) Shelve(Clone(m_Prefab, m_Parent));
    }

    /// At the parent's origin.
    Ref<T> Spawn() { return Spawn({}, false); }
    Ref<T> Spawn(Ref<SceneObject> point) { return Spawn(point->Position(), true); }

    Ref<T> Spawn(Vec3 position, bool isWorldPosition) {
        bool reused = false;
        return Spawn(position, isWorldPosition, reused);
    }

    /// Hands out the item that was released last, or a new copy.
    Ref<T> Spawn(Vec3 position, bool isWorldPosition, bool& reused) {
        if (limitNumber > 0 && m_ActiveList.Count() == limitNumber) RecycleOldest();
        while (!m_InactiveList.empty() && !m_InactiveList.back()) m_InactiveList.pop_back();
        reused = !m_InactiveList.empty();

        const Ref<T> item = reused ? TakeFreeItem() : MakeItem();
        SceneObject& object = item->Owner();
        isWorldPosition ? object.SetPosition(position) : object.SetLocalPosition(position);
        m_ActiveList.push_back(item);
        object.SetActive(true);
        onSpawn(item);
        if (pushToLastSibling && item) object.SetAsLastSibling();
        return item;
    }

    /// Adopts an object of the scene as it is, on or off.
    void AddOutsider(Ref<T> item) {
        if (m_ActiveList.Contains(item) || m_InactiveList.Contains(item)) return;
        (item->Owner().IsActiveSelf() ? m_ActiveList : m_InactiveList).push_back(item);
        item->Owner().SetParent(m_Parent);
    }

    void AddOutsiders(const Items& items) {
        for (int i = items.Count() - 1; i >= 0; --i) AddOutsider(items[i]);
    }

    /// Anything but an active item of this pool is ignored.
    void Release(Ref<T> item) {
        if (item && m_ActiveList.Remove(item)) Shelve(item);
    }

    void Release(Ref<SceneObject> object) { Release(FindOn(m_ActiveList, object)); }

    /// As Release for each, in one pass over the active items however many there are. It stops once it has found
    /// them all, so items that go back in the order in which they came out cost little.
    void Release(const Items& items) {
        const auto key = [](Handle handle) { return (std::uint64_t{handle.generation} << 32) | handle.slot; };
        std::vector<std::uint64_t> wanted;
        for (const Ref<T>& item : items) {
            if (item) wanted.push_back(key(item.GetHandle()));
        }
        std::ranges::sort(wanted);
        wanted.erase(std::ranges::unique(wanted).begin(), wanted.end());

        Items released;
        auto kept = m_ActiveList.begin();
        auto next = m_ActiveList.begin();
        for (; next != m_ActiveList.end() && released.Count() < std::ssize(wanted); ++next) {
            if (std::ranges::binary_search(wanted, key(next->GetHandle()))) {
                released.push_back(*next);
            } else {
                *kept++ = *next;
            }
        }
        m_ActiveList.erase(std::move(next, m_ActiveList.end(), kept), m_ActiveList.end());
        for (const Ref<T>& item : released) Shelve(item);
    }

    // After that much game time, or once the condition holds. A later request of the same kind replaces a pending
    // one; an immediate release does not cancel it.
    void Release(Ref<T> item, float delay) { ReleaseAfter(item, delay); }
    void Release(Ref<SceneObject> object, float delay) { ReleaseAfter(object, delay); }
    void Release(Ref<T> item, ConditionalDelegate condition) { ReleaseWhen(item, condition); }
    void Release(Ref<SceneObject> object, ConditionalDelegate condition) { ReleaseWhen(object, condition); }

    void ReleaseAll() {
        // Detached first, since an item may release itself as it is switched off.
        for (const Ref<T>& item : std::exchange(m_ActiveList, {})) Shelve(item);
    }

    /// Takes back the active items that were switched off from outside.
    void RelocateInactive() {
        // The newest first, as they are shelved; those switched off run no hooks when they are switched off again.
        Items relocated;
        for (int i = m_ActiveList.Count() - 1; i >= 0; --i) {
            const Ref<T>& item = m_ActiveList[i];
            if (!item || !item->Owner().IsActiveSelf()) relocated.push_back(item);
        }
        if (relocated.empty()) return;
        m_ActiveList.RemoveIf([](const Ref<T>& item) { return !item || !item->Owner().IsActiveSelf(); });
        for (const Ref<T>& item : relocated) Shelve(item);
    }

    void Destroy(Ref<T> item) {
        m_ActiveList.Remove(item);
        m_InactiveList.Remove(item);
        if (item) item->Owner().Destroy();
    }

    void DestroyAll() {
        while (!m_ActiveList.empty()) Destroy(m_ActiveList.back());
        while (!m_InactiveList.empty()) Destroy(m_InactiveList.back());
    }

    Ref<T> FindFromActive(Ref<T> item) const { return m_ActiveList.Contains(item) ? item : nullptr; }
    Ref<T> FindFromInactive(Ref<T> item) const { return m_InactiveList.Contains(item) ? item : nullptr; }
    Ref<T> GetFromActive(int index) const { return m_ActiveList.HasIndex(index) ? m_ActiveList[index] : nullptr; }

    Ref<T> FindComponent(Ref<SceneObject> object) const {
        return object ? FindAmong(object->GetComponents<T>()) : nullptr;
    }

    /// The first of these components that is an item, active or not: those of one object, say, which a search of
    /// several pools finds once for all of them. The lists are searched for their handles, which visits no items.
    Ref<T> FindAmong(const Items& components) const {
        const Ref<T> active = FindOn(m_ActiveList, components);
        return active ? active : FindOn(m_InactiveList, components);
    }

    Action<Ref<T>> onSpawn;

    /// So that the newest item of an interface is drawn on top.
    bool pushToLastSibling = false;

    /// With this many out, the oldest is handed out again without being switched off between. 0 for no limit.
    int limitNumber = 0;

protected:
    Ref<T> m_Prefab;
    Ref<SceneObject> m_Parent;
    std::string m_Name;
    bool m_AutoRelocate = false;

private:
    static Ref<T> FindOn(const Items& items, Ref<SceneObject> object) {
        return object ? FindOn(items, object->GetComponents<T>()) : nullptr;
    }

    /// An item on an object is one of its components, so the handle of a live one finds it without reading any item.
    static Ref<T> FindOn(const Items& items, const Items& components) {
        if (components.Count() == 1 && components[0]) {
            const Handle wanted = components[0].GetHandle();
            const auto found = std::ranges::find(items, wanted, &Ref<T>::GetHandle);
            return found == items.end() ? nullptr : *found;
        }
        const auto found = std::ranges::find_if(items, [&](const Ref<T>& item) {
            return std::ranges::any_of(components, [&](const Ref<T>& component) { return item == component; });
        });
        return found == items.end() ? nullptr : *found;
    }

    void Shelve(Ref<T> item) {
        if (!item) return;
        m_InactiveList.push_back(item);
        item->Owner().SetActive(false);
    }

    void RecycleOldest() {
        m_InactiveList.push_back(m_ActiveList.front());
        m_ActiveList.RemoveAt(0);
    }

    Ref<T> TakeFreeItem() {
        const Ref<T> item = m_InactiveList.back();
        m_InactiveList.pop_back();
        return item;
    }

    /// What is relocated here serves later spawns, not this one.
    Ref<T> MakeItem() {
        if (m_AutoRelocate) RelocateInactive();
        const Ref<T> item = Clone(m_Prefab, m_Parent);
        item->Owner().SetName(m_Name);
        return item;
    }

    template <class Target>
    void ReleaseAfter(Ref<Target> target, float delay) {
        if (!target) return;
        const auto countdown = MakeShared<WaitUtil::CountdownEvent>(target->InstanceId());
        countdown->waitTime = delay;
        countdown->doSomething = Bind(this, [this, target](float) { Release(target); });
        CoroutineMediatorForScene::Instance()->WaitForSecond(countdown);
    }

    template <class Target>
    void ReleaseWhen(Ref<Target> target, ConditionalDelegate condition) {
        if (!target) return;
        const auto wait = MakeShared<WaitUtil::ConditionEvent>(target->InstanceId());
        wait->triggerCondition = [target, condition] { return !target || condition(); };
        wait->onTrigger = Bind(this, [this, target] { Release(target); });
        CoroutineMediatorForScene::Instance()->WaitForCondition(wait);
    }

    Items m_ActiveList;
    Items m_InactiveList;
};

// Names kept for pools whose templates load on demand. They add nothing.

template <class T>
class AddressablePool : public CustomPool<T> {
public:
    using CustomPool<T>::CustomPool;
};

template <class T>
class AddressableCustomPool {};

}  // namespace Orvik::Common
