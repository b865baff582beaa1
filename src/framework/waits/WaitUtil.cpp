/*
 * Forwards delayed work to the persistent mediator. Overloads that take loose values first build
 * the event object, then pass it to the overload that takes a finished one. The handle that comes
 * back can later be used to remove the work.
 */
#include "framework/waits/WaitUtil.h"

#include "framework/waits/CoroutineMediator.h"

namespace Orvik::Common::WaitUtil {

Shared<CountdownEvent> Start(Shared<CountdownEvent> countdown) {
    return CoroutineMediator::Instance()->WaitForSecond(std::move(countdown));
}

Shared<CountdownEvent> Start(float seconds, Action<float> doSomething) {
    return Start(seconds, false, std::move(doSomething));
}

Shared<CountdownEvent> Start(float seconds, bool unscaledTime, Action<float> doSomething) {
    // The id stays 0, so this replaces no pending countdown. Cancel it through the returned
    // handle.
    const auto countdown = MakeShared<CountdownEvent>();
    countdown->waitTime = seconds;
    countdown->unscaledTime = unscaledTime;
    countdown->doSomething = std::move(doSomething);
    return Start(countdown);
}

void RemoveCountdownEvent(int id) {
    CoroutineMediator::Instance()->RemoveTimeAction(id);
}

// An action may call this in the middle of a pass, as TickList corrects its position. With five
// items and the one at 3 being visited, removing the one at 1 lowers the unvisited count from 3 to
// 2, and the old item 2 comes next.
void RemoveCountdownEvent(const Shared<CountdownEvent>& countdown) {
    CoroutineMediator::Instance()->RemoveTimeAction(countdown);
}

Shared<ConditionEvent> Start(Shared<ConditionEvent> condition) {
    return CoroutineMediator::Instance()->WaitForCondition(std::move(condition));
}

Shared<ConditionEvent> Start(ConditionalDelegate triggerCondition, Action<> doSomething) {
    const auto condition = MakeShared<ConditionEvent>();
    condition->triggerCondition = std::move(triggerCondition);
    condition->onTrigger = std::move(doSomething);
    return Start(condition);
}

void RemoveConditionEvent(int id) {
    CoroutineMediator::Instance()->RemoveTriggerAction(id);
}

void RemoveConditionEvent(const Shared<ConditionEvent>& condition) {
    CoroutineMediator::Instance()->RemoveTriggerAction(condition);
}

Ref<IUpdate> AddUpdate(Ref<IUpdate> updater) {
    return CoroutineMediator::Instance()->AddUpdate(updater);
}

void RemoveUpdate(Ref<IUpdate> updater) {
    CoroutineMediator::Instance()->RemoveUpdate(updater);
}

void Enqueue(Action<> doSomething) {
    CoroutineMediator::Instance()->Enqueue(std::move(doSomething));
}

RoutineHandle WaitTask(RoutineHandle task, Action<> onTaskFinished) {
    // Polls a copy of the handle and asks only whether the task is running, not how it ended. A
    // task that is already over gets its action at a later check, not inside this call.
    Start([task] { return !task.IsRunning(); }, std::move(onTaskFinished));
    return task;
}

}  // namespace Orvik::Common::WaitUtil
