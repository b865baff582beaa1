/*
 * Drives countdowns, condition waits, updaters and queued actions from one late update. Adding
 * work switches the component on, and the late update switches it off once nothing is left, so an
 * idle mediator costs no frame time. One instance persists across scenes, and another is made anew
 * when its handle is empty.
 */
#include "framework/waits/CoroutineMediator.h"

#include "engine/scene/Singleton.h"

namespace Orvik::Common {

Ref<CoroutineMediator> CoroutineMediator::Instance() {
    using Persistent = Singleton<CoroutineMediator>;
    if (!Persistent::Get()) {
        const Ref<SceneObject> host = SceneObject::Create("CoroutineMedator");
        host->MakePersistent();
        Persistent::Set(host->AddComponent<CoroutineMediator>());
    }
    return Persistent::Get();
}

Ref<CoroutineMediator> CoroutineMediatorForScene::Instance() {
    Ref<CoroutineMediator>& instance = PerRun<CoroutineMediatorForScene>().m_Instance;
    if (!instance) instance = SceneObject::Create("CoroutineMediatorForScene")->AddComponent<CoroutineMediator>();
    return instance;
}

CoroutineMediator::Countdown CoroutineMediator::WaitForSecond(Countdown countdown) {
    m_Countdowns.Register(countdown);
    SetEnabled(true);
    return countdown;
}

CoroutineMediator::Condition CoroutineMediator::WaitForCondition(Condition condition) {
    m_Conditions.Register(condition);
    SetEnabled(true);
    return condition;
}

Ref<IUpdate> CoroutineMediator::AddUpdate(Ref<IUpdate> updater) {
    // Adding an updater twice does not make it run twice a frame.
    if (!m_Updaters.Contains(updater)) m_Updaters.Add(updater);
    SetEnabled(true);
    return updater;
}

void CoroutineMediator::Enqueue(Action<> action) {
    m_Queue.push_back(std::move(action));
    SetEnabled(true);
}

void CoroutineMediator::Clear() {
    m_Countdowns.Clear();
    m_Conditions.Clear();
    m_Updaters.Clear();
    m_Queue.clear();
    SetEnabled(false);
}

void CoroutineMediator::OnLateUpdate() {
    m_Countdowns.LateUpdate();
    m_Conditions.LateUpdate();
    m_Updaters.Tick([](Ref<IUpdate> updater) {
        if (updater) updater->Update(Time::UnscaledDelta());
        // False for a destroyed updater, which takes it off the list.
        return static_cast<bool>(updater);
    });
    RunQueuedAction();
    // Asked last, so that work added by the callbacks above keeps the component on.
    SetEnabled(HasWork());
}

void CoroutineMediator::RunQueuedAction() {
    if (m_Queue.empty()) return;
    // A copy, as the action may call `Clear` and destroy the queued one while it runs. One action
    // runs per frame, and it leaves the queue only after returning, so one that throws stays in
    // front.
    const Action<> action = m_Queue.front();
    action();
    // Unless the action has cleared the queue.
    if (!m_Queue.empty() && m_Queue.front() == action) m_Queue.pop_front();
}

bool CoroutineMediator::HasWork() const {
    return !m_Countdowns.IsEmpty() || !m_Conditions.IsEmpty() || !m_Updaters.IsEmpty() || !m_Queue.empty();
}

}  // namespace Orvik::Common
