/*
 * Hands routines to the persistent mediator, and offers two small waits as routines of their own.
 */
#include "framework/waits/CoroutineUtil.h"

#include "framework/waits/CoroutineMediator.h"

namespace Orvik::Common::CoroutineUtil {

RoutineHandle StartCoroutine(Routine routine) {
    return CoroutineMediator::Instance()->StartRoutine(std::move(routine));
}

void StopCoroutine(const RoutineHandle& routine) {
    routine.Stop();
}

Routine WaitForRealSeconds(float seconds) {
    if (seconds > 0) co_await RealSeconds(seconds);
}

Routine WaitForAction(float seconds, Action<> action) {
    co_await Seconds(seconds);
    // Reached only if the routine still runs after the wait, so stopping it earlier cancels the
    // action.
    action();
}

}  // namespace Orvik::Common::CoroutineUtil
