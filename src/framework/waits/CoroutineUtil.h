#pragma once

#include "framework/Namespaces.h"

/// Routines that survive scene changes, and the deactivation of whoever started them.
namespace Orvik::Common::CoroutineUtil {

/// Runs it on the persistent mediator. One that is a method of an Object still ends when that is destroyed.
RoutineHandle StartCoroutine(Routine routine);
void StopCoroutine(const RoutineHandle& routine);

/// Costs no frame when there is nothing to wait for.
Routine WaitForRealSeconds(float seconds);

/// In game time.
Routine WaitForAction(float seconds, Action<> action);

}  // namespace Orvik::Common::CoroutineUtil
