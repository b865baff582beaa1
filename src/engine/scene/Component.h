#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Links.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;
struct Collision;

/// A piece of behaviour on a scene object. Its constructor does nothing but set defaults: the owner and the
/// authored fields arrive afterwards.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;

    SceneObject& Owner() const { return *m_Owner; }
    const std::string& Name() const { return m_Owner->Name(); }
    const ComponentType& Type() const { return *m_Type; }
    std::string Path() const override;

    /// Its own switch, which gates the frame hooks but not its routines. Content sets it with "enabled".
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_Enabled && m_Owner->IsActive(); }

    template <class T>
    Ref<T> GetComponent() const {
        return m_Owner->GetComponent<T>();
    }

    /// Runs to its first wait now. Deactivating the object ends it for good; an inactive object refuses it.
    RoutineHandle StartRoutine(Routine routine);

    /// The same, but it runs whether or not the object is active, until it is stopped or the component destroyed.
    RoutineHandle StartLastingRoutine(Routine routine) { return Routines::Start(std::move(routine), this); }

    /// Stops what StartRoutine started.
    void StopAllRoutines();

    /// Takes this component off its object, at the end of the frame or at once.
    void DestroyComponent();
    void DestroyComponentImmediately();

    /// A listed field, by name. Whoever writes to it calls OnFieldsChanged afterwards.
    FieldAccess FindField(std::string_view name);
    virtual void OnFieldsChanged() {}

    /// Physics calls these, on disabled components too.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}

protected:
    // While an object is being put together, active or not:

    /// While a file loads, before any field is read. May add child objects, which the file can then link to, and
    /// add to by naming them among its children.
    virtual void OnExpand(const Reader& /*settings*/) {}

    /// After loading, cloning or AddComponent, once the fields of the whole tree are set.
    virtual void OnAssembled() {}

    /// After loading only: fills in missing links, and checks the content.
    virtual void OnValidate() {}

    // Its life. These run inside the call that causes them, but for OnStart:

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, just before the first frame hook, and so after the spawner has set the object up.
    virtual void OnStart() {}
    virtual void OnDisable() {}

    /// Only if OnCreate ran.
    virtual void OnDestroy() {}

    virtual void OnParentChanged(Keep) {}

    /// After WatchPlacement: the layer changed, or the world pose did since it was last read. Only take a note here.
    virtual void OnPlacementChanged() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class SceneObject;
    friend struct ComponentType;
    friend class TemplateBuilder;
    friend class Cloner;
    friend class World;

    enum Tick { kPhysicsTick, kUpdateTick, kLateTick, kTickCount };
    enum class Stage : std::uint8_t { Dormant, Creating, Created, Started, Finished };

    // The frame hooks. A component that does not override one drops out of that pass, so an override must not
    // call these: hence private.
    virtual void OnPhysicsStep() { Skip(kPhysicsTick); }
    virtual void OnUpdate() { Skip(kUpdateTick); }
    virtual void OnLateUpdate() { Skip(kLateTick); }

    void Skip(Tick tick);
    void CreateIfDue();
    void RefreshRunning();
    void StartIfDue();
    void Finish();

    // What switching it on and off reads comes first, in the room behind Object's members: the first 48 bytes, one
    // block of memory or two, where they lay over 88 bytes, two blocks or three.

    Stage m_Stage = Stage::Dormant;
    bool m_Enabled = true;

    /// Between OnEnable and OnDisable.
    bool m_Running = false;
    bool m_Doomed = false;
    SceneObject* m_Owner = nullptr;
    std::array<int, kTickCount> m_TickSlots{-1, -1, -1};
    std::array<bool, kTickCount> m_SkipsTick{};

    /// False while m_Routines is surely empty, so that switching it off need not read the list.
    bool m_MayHaveRoutines = false;

    const ComponentType* m_Type = nullptr;
    List<RoutineHandle> m_Routines;
};

}  // namespace Engine
