#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"

namespace Engine {

class Component;

/// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A named, placed node of a scene, which carries components and owns its children.
class SceneObject final : public Object {
public:
    /// A new active object at its parent's origin; without a parent, at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    int Layer() const { return m_Layer; }
    void SetLayer(int layer);
    std::string Path() const override;

    // Life

    /// Its own switch; IsActive also asks its ancestors'.
    bool IsActiveSelf() const { return m_ActiveSelf; }
    bool IsActive() const { return m_Active; }

    /// Runs the creation, enable or disable hooks of everything below before it returns.
    void SetActive(bool active);

    /// A template belongs to no scene. It can be read and cloned, but is never active.
    bool IsTemplate() const;

    /// Empty for templates and persistent objects.
    std::string SceneName() const;

    /// Moves the object to where it survives scene changes.
    void MakePersistent();

    /// Destroys it at the end of the frame, or after that much game time.
    void Destroy(float delay = 0);
    void DestroyImmediately();

    /// True from Destroy, on it or an ancestor, until the end of the frame.
    bool IsDoomed() const;

    // Hierarchy

    Ref<SceneObject> Parent() const { return PlacingParent(); }
    Ref<SceneObject> Root();

    /// Becomes the last child. No parent means the top of its scene.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);

    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return m_Children.Count(); }
    SceneObject& Child(int index) const { return *m_Children[index]; }

    /// A snapshot, safe to walk while the hierarchy changes.
    List<Ref<SceneObject>> Children() const;

    /// Follows a path of direct children, such as "Body/Gun".
    Ref<SceneObject> Find(std::string_view path) const;

    /// The nearest descendant of that name, at any depth.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(m_Parent->ChildCount() - 1); }

    // Pose

    const Vec3& LocalPosition() const { return m_LocalPosition; }
    const Quat& LocalRotation() const { return m_LocalRotation; }
    const Vec3& LocalScale() const { return m_LocalScale; }
    Vec3 LocalEulerAngles() const { return Math::ToEuler(m_LocalRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& angles) { SetLocalRotation(Math::FromEuler(angles)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    /// The same, read from the nearest object at or above it that stands off its parent's origin: an object at its
    /// parent's origin is where its parent is, whatever that turns or scales, so the poses in between stay unworked.
    Vec3 PositionFromPlacedAncestor() const;
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 EulerAngles() const { return Math::ToEuler(Rotation()); }
    float Yaw() const { return EulerAngles().y; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& angles) { SetRotation(Math::FromEuler(angles)); }

    /// The product of the scales above it, which ignores skew.
    Vec3 WorldScale() const { return WorldPose().scale; }
    const Mat4& WorldMatrix() const { return WorldPose().matrix; }

    /// Changes whenever the world pose may have.
    std::uint32_t PoseVersion() const { return WorldPose().version; }

    /// From now on its components get OnPlacementChanged.
    void WatchPlacement() { m_IsWatched = true; }

    Vec3 Forward() const { return Rotation() * Math::kForward; }
    Vec3 Right() const { return Rotation() * Math::kRight; }
    Vec3 Up() const { return Rotation() * Math::kUp; }

    /// Does nothing when the point is its own position.
    void LookAt(const Vec3& point, const Vec3& up = Math::kUp);

    Vec3 TransformPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }

    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(const Vec3& world) const;

    // Components. Those that were added first are found first, and parents before their children.

    /// On an active object, the component's creation and enable hooks run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        T* found = FindComponent<T>();
        return found ? found : AddComponent<T>();
    }

    /// As GetComponent, but also for interfaces that are no Objects. Not to be kept.
    template <class T>
    T* FindComponent() const {
        return static_cast<T*>(FindComponent(CastTo<T>()));
    }

    template <class T>
    List<Ref<T>> GetComponents() const {
        return Typed<T>(FindComponents(CastTo<T>(), Reach::Self, Inactive::Include));
    }

    /// These searches begin with the object itself.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Include) const {
        return static_cast<T*>(FindComponent(CastTo<T>(), Reach::Below, inactive));
    }

    template <class T>
    List<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Include) const {
        return Typed<T>(FindComponents(CastTo<T>(), Reach::Below, inactive));
    }

    /// Calls `visit` with each T that GetComponentsInChildren would list, in the same order, without making the list.
    /// Nothing may be added, removed or moved below the object meanwhile.
    template <class T, class Visit>
    void VisitComponentsInChildren(Visit visit, Inactive inactive = Inactive::Include) const {
        Walk(CastTo<T>(), inactive, [&](void* match) {
            visit(*static_cast<T*>(match));
            return true;
        });
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->m_Parent) {
            if (T* found = object->FindComponent<T>()) return found;
        }
        return nullptr;
    }

    int ComponentCount() const { return m_Components.Count(); }
    Component& ComponentAt(int index) const { return *m_Components[index]; }

    /// Calls `hear` with each component whose class hears touches, in order, while the object is active. What a call
    /// adds, removes or switches counts from the next place on, as in a walk of every component by place; the others
    /// are not touched at all, and an object that has none to tell costs a read of its own.
    template <class Hear>
    void VisitTouchHearers(Hear hear) {
        for (int i = 0; m_Active && (i = NextListener(kTouches, i)) < ComponentCount(); ++i) hear(ComponentAt(i));
    }

    /// Calls the method of that name on each component that lists it, enabled or not. False if none does.
    bool Send(std::string_view method, const std::string& argument = {});

private:
    friend class Component;
    friend class TemplateBuilder;
    friend class Cloner;
    friend class World;
    friend class RigidBody;

    struct Pose {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
    };

    /// Its own components only, or those of everything below it too.
    enum class Reach { Self, Below };

    /// A search for one class: its id among the classes searched for, and the cast that answers it the first time.
    struct Cast {
        int id;
        void* (*cast)(Component*);
    };

    template <class T>
    static void* DynamicCast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    static Cast CastTo() {
        static const int id = NextCastId();
        return {id, &DynamicCast<T>};
    }

    static int NextCastId();
    static void* Apply(const Cast& cast, Component& component);

    template <class T>
    static List<Ref<T>> Typed(const List<void*>& components) {
        List<Ref<T>> typed;
        for (void* component : components) typed.push_back(static_cast<T*>(component));
        return typed;
    }

    explicit SceneObject(std::string name);

    /// Offers `take` each of its own components of the class, in order, until it answers false; false if it did.
    template <class Take>
    bool WalkOwn(const Cast& cast, const Take& take) const {
        for (const auto& component : m_Components) {
            if (void* match = Apply(cast, *component); match && !take(match)) return false;
        }
        return true;
    }

    /// The same for the object and then each child in turn, at every depth.
    template <class Take>
    bool Walk(const Cast& cast, Inactive inactive, const Take& take) const {
        if (!WalkOwn(cast, take)) return false;
        for (const auto& child : m_Children) {
            if ((child->m_ActiveSelf || inactive == Inactive::Include) && !child->Walk(cast, inactive, take))
                return false;
        }
        return true;
    }

    void* FindComponent(const Cast& cast, Reach reach = Reach::Self, Inactive inactive = Inactive::Include) const;
    List<void*> FindComponents(const Cast& cast, Reach reach, Inactive inactive) const;

    // These leave activity alone, so that a whole tree can be put together before any hook runs.
    SceneObject& AddDormantChild(std::string name);
    Component& AddDormantComponent(const ComponentType& type);

    /// Takes the component out of the list, for burial.
    std::unique_ptr<Component> TakeComponent(const Component& component);

    /// The hooks that most classes leave alone, so that an object notes which of its components override each.
    enum Listening { kTouches, kPlacement, kListeningCount };

    /// The first place from `index` on that may hold a component that listens so, or the count of components.
    int NextListener(Listening listening, int index) const {
        const int count = m_Components.Count();
        if (index >= kNotedPlaces) return std::min(index, count);
        const std::uint64_t ahead = m_Listeners[listening] >> index;
        return std::min(ahead != 0 ? index + std::countr_zero(ahead) : kNotedPlaces, count);
    }
    void NoteListener(int place);

    const SceneObject& Top() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& parent, Keep keep);

    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void SpreadToChildren(std::vector<Component*>& affected);
    /// Its own switch, as written while a tree is put together too; its parent forgets which children are off.
    void SetActiveSelf(bool active);
    /// Whenever a child's own switch changes, or a child is added, removed or moved.
    void ForgetOffChildren() { m_OffChildrenKnown = false; }
    void RetireTree();

    const Pose& WorldPose() const {
        if (m_PoseIsStale) RecomputePose();
        return m_WorldPose;
    }
    /// The parent whose pose this one's rests on; none at the top. Parent() would also look the parent up by its
    /// handle, a read of the table of handles and of the parent's first block that a pose has no need of.
    SceneObject* PlacingParent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }
    void RecomputePose() const;
    void InvalidatePose();
    void NotifyWatchers();

    std::string m_Name;
    std::string m_Tag;
    int m_Layer = 0;
    bool m_ActiveSelf = true;
    bool m_Active = false;
    bool m_Doomed = false;
    bool m_Dying = false;
    bool m_IsWatched = false;
    mutable bool m_PoseIsStale = true;
    /// Whether a child may have worked out its pose since this was last marked stale. While not, every child's pose
    /// is stale already, and marking this one stale passes them by unread.
    mutable bool m_ChildMayBeFresh = false;

    /// For its first kNotedChildren children, a bit for each place whose own switch is off, while known: such a child
    /// is off whatever this is, so that switching this passes it by unread. It lies in the room behind the switches.
    bool m_OffChildrenKnown = false;
    std::uint32_t m_OffChildren = 0;
    static constexpr int kNotedChildren = 32;

    /// For each Listening, which of its first kNotedPlaces components override that hook, a bit for each place;
    /// those after are all taken to. It lies by the activity, which a touch reads first.
    std::array<std::uint64_t, kListeningCount> m_Listeners{};
    static constexpr int kNotedPlaces = 64;

    /// At the top stands a hidden object for each scene, which has none.
    SceneObject* m_Parent = nullptr;
    List<std::unique_ptr<SceneObject>> m_Children;
    List<std::unique_ptr<Component>> m_Components;

    Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};
    mutable Pose m_WorldPose;
};

}  // namespace Engine
