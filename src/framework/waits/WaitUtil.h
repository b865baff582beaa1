#pragma once

#include "framework/waits/ConditionEvent.h"
#include "framework/waits/CountdownEvent.h"
#include "framework/waits/IUpdate.h"

/// Delayed work on the persistent mediator. It outlives scenes, so `Bind` each callback to its receiver:
/// a wait is dropped once that is destroyed.
namespace Orvik::Common::WaitUtil {

Shared<CountdownEvent> Start(Shared<CountdownEvent> countdown);

/// In game time. The action is given the seconds by which the wait was overrun.
Shared<CountdownEvent> Start(float seconds, Action<float> doSomething);
Shared<CountdownEvent> Start(float seconds, bool unscaledTime, Action<float> doSomething);

/// Removes the first countdown with that id, even when it is 0.
void RemoveCountdownEvent(int id);
void RemoveCountdownEvent(const Shared<CountdownEvent>& countdown);

Shared<ConditionEvent> Start(Shared<ConditionEvent> condition);
Shared<ConditionEvent> Start(ConditionalDelegate triggerCondition, Action<> doSomething);
void RemoveConditionEvent(int id);
void RemoveConditionEvent(const Shared<ConditionEvent>& condition);

/// It is then called once a frame, with the unscaled delta.
Ref<IUpdate> AddUpdate(Ref<IUpdate> updater);
void RemoveUpdate(Ref<IUpdate> updater);

/// Queued actions run one to a frame.
void Enqueue(Action<> doSomething);

RoutineHandle WaitTask(RoutineHandle task, Action<> onTaskFinished);

}  // namespace Orvik::Common::WaitUtil
