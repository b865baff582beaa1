#pragma once

#include "engine/scene/Templates.h"
#include "framework/pools/PlaceTable.h"
#include "framework/waits/CoroutineMediator.h"

namespace Orvik::Common {

/// Reuses the copies of one template. They are children of the pool's parent, and die with it.
/// Switching an item on or off runs its hooks, which may call back into the pool: the lists always change first.
/// An item given back leaves a hole in the active list, found by its handle, and the list closes up in order when it
/// is next read or once the holes outnumber the items, so that giving back one of thousands costs no search or copy.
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
    const Items& ActiveList() {
        CloseUp();
        return m_ActiveList;
    }
    const Items& InactiveList() const { return m_InactiveList; }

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
        if (limitNumber > 0 && m_ActiveList.Count() - m_Holes == limitNumber) RecycleOldest();
        while (!m_InactiveList.empty() && !m_InactiveList.back()) m_InactiveList.pop_back();
        reused = !m_InactiveList.empty();

        const Ref<T> item = reused ? TakeFreeItem() : MakeItem();
        SceneObject& object = item->Owner();
        isWorldPosition ? object.SetPosition(position) : object.SetLocalPosition(position);
        PushActive(item);
        object.SetActive(true);
        onSpawn(item);
        if (pushToLastSibling && item) object.SetAsLastSibling();
        return item;
    }

    /// Adopts an object of the scene as it is, on or off.
    void AddOutsider(Ref<T> item) {
        if (PlaceOf(item) >= 0 || m_InactiveList.Contains(item)) return;
        item->Owner().IsActiveSelf() ? PushActive(item) : m_InactiveList.push_back(item);
        item->Owner().SetParent(m_Parent);
    }

    void AddOutsiders(const Items& items) {
        for (int i = items.Count() - 1; i >= 0; --i) AddOutsider(items[i]);
    }

    /// Anything but an active item of this pool is ignored.
    void Release(Ref<T> item) {
        const int place = PlaceOf(item);
        if (place < 0) return;
        Vacate(place);
        CloseUpIfSparse();
        Shelve(item);
    }

    void Release(Ref<SceneObject> object) { Release(object ? FindActive(object->GetComponents<T>()) : nullptr); }

    /// An item with the mark of its place as it came out, which finds it again without reading the table of places
    /// while the list has not closed up behind it.
    struct Marked {
        Ref<T> item;
        std::uint32_t mark = 0;
    };

    /// The mark of the newest item out, for a Marked.
    std::uint32_t NewestMark() const { return static_cast<std::uint32_t>(m_ActiveList.Count() - 1) + m_Dropped; }

    /// As Release for each, shelved in the order in which they came out.
    void Release(const Items& items) {
        ReleaseEach(items, [this](const Ref<T>& item) { return PlaceOf(item); });
    }

    /// The same, with a stale mark taken as no mark.
    void Release(const List<Marked>& items) {
        ReleaseEach(items, [this](const Marked& marked) { return PlaceOf(marked.item, marked.mark); });
    }

    // After that much game time, or once the condition holds. A later request of the same kind replaces a pending
    // one; an immediate release does not cancel it.
    void Release(Ref<T> item, float delay) { ReleaseAfter(item, delay); }
    void Release(Ref<SceneObject> object, float delay) { ReleaseAfter(object, delay); }
    void Release(Ref<T> item, ConditionalDelegate condition) { ReleaseWhen(item, condition); }
    void Release(Ref<SceneObject> object, ConditionalDelegate condition) { ReleaseWhen(object, condition); }

    void ReleaseAll() {
        // Detached first, since an item may release itself as it is switched off. Shelving passes over the holes.
        m_Places.Clear();
        m_Dropped = 0;
        m_Holes = 0;
        for (const Ref<T>& item : std::exchange(m_ActiveList, {})) Shelve(item);
    }

    /// Takes back the active items that were switched off from outside.
    void RelocateInactive() {
        // The newest first, as they are shelved; those switched off run no hooks when they are switched off again.
        CloseUp();
        Items relocated;
        for (int i = m_ActiveList.Count() - 1; i >= 0; --i) {
            const Ref<T>& item = m_ActiveList[i];
            if (!item || !item->Owner().IsActiveSelf()) relocated.push_back(item);
        }
        if (relocated.empty()) return;
        m_ActiveList.RemoveIf([](const Ref<T>& item) { return !item || !item->Owner().IsActiveSelf(); });
        Reindex();
        for (const Ref<T>& item : relocated) Shelve(item);
    }

    void Destroy(Ref<T> item) {
        CloseUp();
        if (const int index = m_ActiveList.IndexOf(item); index >= 0) {
            m_ActiveList.RemoveAt(index);
            for (int i = index; i < m_ActiveList.Count(); ++i) Mark(i);
        }
        m_InactiveList.Remove(item);
        if (item) item->Owner().Destroy();
    }

    void DestroyAll() {
        while (!ActiveList().empty()) Destroy(m_ActiveList.back());
        while (!m_InactiveList.empty()) Destroy(m_InactiveList.back());
    }

    Ref<T> FindFromActive(Ref<T> item) const { return PlaceOf(item) >= 0 ? item : nullptr; }

    /// As FindAmong with this one component.
    Ref<T> FindItem(Ref<T> item) const {
        return item && (PlaceOf(item) >= 0 || m_InactiveList.Contains(item)) ? item : nullptr;
    }
    Ref<T> FindFromInactive(Ref<T> item) const { return m_InactiveList.Contains(item) ? item : nullptr; }

    Ref<T> GetFromActive(int index) {
        CloseUp();
        return m_ActiveList.HasIndex(index) ? m_ActiveList[index] : nullptr;
    }

    /// Takes in the items of another pool that this one lacks, each into the same list as there.
    void AddMissing(const CustomPool& other) {
        if (&other == this) return;
        CloseUp();
        for (const Ref<T>& item : other.m_ActiveList) {
            if (!item.IsNull() && !m_ActiveList.Contains(item)) PushActive(item);
        }
        for (const Ref<T>& item : other.m_InactiveList) {
            if (!m_InactiveList.Contains(item)) m_InactiveList.push_back(item);
        }
    }

    Ref<T> FindComponent(Ref<SceneObject> object) const {
        return object ? FindAmong(object->GetComponents<T>()) : nullptr;
    }

    /// The first of these components that is an item, active or not: those of one object, say, which a search of
    /// several pools finds once for all of them. The lists are searched for their handles, which visits no items.
    Ref<T> FindAmong(const Items& components) const {
        const Ref<T> active = FindActive(components);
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
    /// Where a live item stands in the active list, or -1.
    int PlaceOf(const Ref<T>& item) const {
        const std::uint32_t* mark = item ? m_Places.Find(item.GetHandle()) : nullptr;
        if (!mark) return -1;
        const std::uint32_t place = *mark - m_Dropped;
        return m_ActiveList.HasIndex(place) && m_ActiveList[place].GetHandle() == item.GetHandle()
                   ? static_cast<int>(place)
                   : -1;
    }

    /// The same, where the mark is right, without reading the table: the list itself confirms it.
    int PlaceOf(const Ref<T>& item, std::uint32_t mark) const {
        const std::uint32_t place = mark - m_Dropped;
        if (item && m_ActiveList.HasIndex(place) && m_ActiveList[place].GetHandle() == item.GetHandle()) {
            return static_cast<int>(place);
        }
        return PlaceOf(item);
    }

    /// Gives back the items at the places found, each once, shelved in the order in which they came out.
    template <class Range, class Find>
    void ReleaseEach(const Range& items, Find find) {
        std::vector<int> places;
        for (const auto& item : items) {
            if (const int place = find(item); place >= 0) places.push_back(place);
        }
        std::ranges::sort(places);
        places.erase(std::ranges::unique(places).begin(), places.end());

        List<Ref<T>> released;
        for (const int place : places) released.push_back(m_ActiveList[place]);
        for (const int place : places) Vacate(place);
        CloseUpIfSparse();
        for (const Ref<T>& item : released) Shelve(item);
    }

    /// The active item that came out first among these components.
    Ref<T> FindActive(const Items& components) const {
        int first = -1;
        for (const Ref<T>& component : components) {
            const int place = PlaceOf(component);
            if (place >= 0 && (first < 0 || place < first)) first = place;
        }
        return first < 0 ? nullptr : m_ActiveList[first];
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

    /// The holes before it leave the front with it.
    void RecycleOldest() {
        int oldest = 0;
        while (m_ActiveList[oldest].IsNull()) ++oldest;
        m_InactiveList.push_back(m_ActiveList[oldest]);
        DropFront(oldest + 1);
        m_Holes -= oldest;
    }

    void PushActive(const Ref<T>& item) {
        m_ActiveList.push_back(item);
        Mark(m_ActiveList.Count() - 1);
    }

    void Mark(int place) {
        m_Places.Set(m_ActiveList[place].GetHandle(), static_cast<std::uint32_t>(place) + m_Dropped);
    }

    /// Those behind keep their marks, as the count of those dropped goes up by as many.
    void DropFront(int count) {
        m_ActiveList.erase(m_ActiveList.begin(), m_ActiveList.begin() + count);
        m_Dropped += static_cast<std::uint32_t>(count);
    }

    /// Leaves a hole, which reads as empty and has no handle.
    void Vacate(int place) {
        m_ActiveList[place] = nullptr;
        ++m_Holes;
    }

    /// Once the holes outnumber the items, so that closing up costs little for each item given back.
    void CloseUpIfSparse() {
        if (2 * m_Holes > m_ActiveList.Count()) CloseUp();
    }

    /// Takes the holes out, keeping the order of the rest. Only those behind the first hole that is not at the front
    /// move, and the marks of items given back stay until they outnumber the items.
    void CloseUp() {
        if (m_Holes == 0) return;
        const auto isHole = [](const Ref<T>& item) { return item.IsNull(); };
        const int leading = static_cast<int>(std::ranges::find_if_not(m_ActiveList, isHole) - m_ActiveList.begin());
        DropFront(leading);
        m_Holes -= leading;
        if (m_Holes == 0) return;

        const int moved = static_cast<int>(std::ranges::find_if(m_ActiveList, isHole) - m_ActiveList.begin());
        m_ActiveList.RemoveIf(isHole);
        m_Holes = 0;
        if (m_Places.Count() > 2 * m_ActiveList.size() + kSpareMarks) return Reindex();
        for (int i = moved; i < m_ActiveList.Count(); ++i) Mark(i);
    }

    void Reindex() {
        m_Places.Clear();
        m_Dropped = 0;
        for (int i = 0; i < m_ActiveList.Count(); ++i) Mark(i);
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

    /// The place of each active item in the list, plus the count of those dropped from its front since, which wraps
    /// round as unsigned numbers do; and how many holes the list holds.
    PlaceTable m_Places;
    std::uint32_t m_Dropped = 0;
    int m_Holes = 0;

    /// Marks of items no longer out that are kept before the table is cleared.
    static constexpr std::size_t kSpareMarks = 64;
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
