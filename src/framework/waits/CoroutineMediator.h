#pragma once

#include <deque>

#include "framework/waits/ConditionEventsManager.h"
#include "framework/waits/CountdownEventsManager.h"
#include "framework/waits/IUpdate.h"

namespace Orvik::Common {

/// Runs delayed work after each frame's updates: countdowns, condition waits, updaters, then one queued action.
/// It switches itself off while it has none.
class CoroutineMediator : public Component {
public:
    using Countdown = CountdownEventsManager::Countdown;
    using Condition = ConditionEventsManager::Condition;

    /// The one that survives scene changes, made on first use.
    static Ref<CoroutineMediator> Instance();

    Countdown WaitForSecond(Countdown countdown);
    Condition WaitForCondition(Condition condition);
    Ref<IUpdate> AddUpdate(Ref<IUpdate> updater);
    void Enqueue(Action<> action);

    void RemoveTimeAction(int id) { m_Countdowns.UnRegister(id); }
    void RemoveTimeAction(const Countdown& countdown) { m_Countdowns.UnRegister(countdown); }
    void RemoveTriggerAction(int id) { m_Conditions.UnRegister(id); }
    void RemoveTriggerAction(const Condition& condition) { m_Conditions.UnRegister(condition); }
    void RemoveUpdate(Ref<IUpdate> updater) { m_Updaters.Remove(updater); }

    /// Drops all pending work. Routines run on.
    void Clear();

private:
    void OnLateUpdate() override;
    void OnAppPause(bool paused) override { m_Countdowns.OnAppPause(paused); }

    void RunQueuedAction();
    bool HasWork() const;

    CountdownEventsManager m_Countdowns;
    ConditionEventsManager m_Conditions;
    TickList<Ref<IUpdate>> m_Updaters;
    std::deque<Action<>> m_Queue;
};

/// A second mediator, whose pending work vanishes with the active scene.
class CoroutineMediatorForScene {
public:
    static Ref<CoroutineMediator> Instance();

private:
    Ref<CoroutineMediator> m_Instance;
};

}  // namespace Orvik::Common
