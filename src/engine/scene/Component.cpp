/*
 * Takes a component through its stages, and in and out of the world's frame passes. Enabling,
 * activation and finishing all lead to RefreshRunning, which works out afresh whether the
 * component runs and acts only on a change. Stages and flags are set before the hook that belongs
 * to them is called, so that a hook which comes back into these methods does not set itself off
 * again.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace Engine {

std::string Component::Path() const {
    return m_Owner->Path() + " (" + m_Type->name + ")";
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled) RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!m_Owner->IsActive()) return {};
    m_Routines.RemoveIf([](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const RoutineHandle handle = m_Routines.emplace_back(Routines::Prepare(std::move(routine), this));
    // Listed and flagged before its first stretch runs, so that a StopAllRoutines called from
    // within that stretch finds it too.
    m_MayHaveRoutines = true;
    Routines::Begin(handle);
    return handle;
}

void Component::StopAllRoutines() {
    if (!m_MayHaveRoutines) return;
    m_MayHaveRoutines = false;
    for (const RoutineHandle& handle : std::exchange(m_Routines, {})) handle.Stop();
}

void Component::DestroyComponent() {
    if (!std::exchange(m_Doomed, true)) World::Get().DestroyLater(*this);
}

void Component::DestroyComponentImmediately() {
    SetEnabled(false);
    Finish();
    // The hooks above may have destroyed this component already, and its object can give it up
    // only once.
    if (IsDestroyed()) return;
    Retire();

    World::Get().Bury(m_Owner->TakeComponent(*this));
}

FieldAccess Component::FindField(std::string_view name) {
    return m_Type->fields().Find(dynamic_cast<void*>(this), name);
}

void Component::Skip(Tick tick) {
    m_SkipsTick[tick] = true;
    World::Get().Leave(*this, tick);
}

void Component::CreateIfDue() {
    if (m_Stage != Stage::Dormant || !m_Owner->IsActive()) return;
    m_Stage = Stage::Creating;
    Faults::Guard(this, [this] { OnCreate(); });
    // OnCreate may have finished the component, and that stage must stand.
    if (m_Stage == Stage::Creating) m_Stage = Stage::Created;
}

/// Hooks may switch anything on or off, so this compares states instead of trusting what its caller saw.
void Component::RefreshRunning() {
    CreateIfDue();
    // Creating does not count, so a component enabled within its own OnCreate gets OnEnable only
    // after that hook returns.
    const bool running = IsActiveAndEnabled() && (m_Stage == Stage::Created || m_Stage == Stage::Started);
    if (std::exchange(m_Running, running) == running) return;

    if (!running) {
        World::Get().LeaveAll(*this);
    } else if (m_Stage == Stage::Started) {
        World::Get().JoinAll(*this);
    } else {
        World::Get().StartLater(*this);
    }
    Faults::Guard(this, [this, running] { running ? OnEnable() : OnDisable(); });
}

void Component::StartIfDue() {
    // Much may have changed since it was queued. If it was switched off, it stays Created, and
    // enabling it queues it again.
    if (m_Stage != Stage::Created || !m_Running || m_Doomed || m_Owner->IsDoomed()) return;
    m_Stage = Stage::Started;
    World::Get().JoinAll(*this);
    Faults::Guard(this, [this] { OnStart(); });
}

void Component::Finish() {
    // Finished comes first: it makes RefreshRunning call OnDisable ahead of OnDestroy, and keeps
    // it from creating a component that was still dormant. A second call finds Finished and skips
    // OnDestroy.
    const Stage reached = std::exchange(m_Stage, Stage::Finished);
    RefreshRunning();
    StopAllRoutines();
    if (reached != Stage::Dormant && reached != Stage::Finished) Faults::Guard(this, [this] { OnDestroy(); });
}

}  // namespace Engine
