/*
 * Polls the pending waits, running the action of those whose condition holds and the update of the
 * others.
 */
#include "framework/waits/ConditionEventsManager.h"

namespace Orvik::Common {

void ConditionEventsManager::LateUpdate() {
    m_ConditionEvents.Tick([](const Condition& wait) {
        // Tells a callback that was never set, which throws, from one whose receiver is gone,
        // which is dropped quietly.
        if (wait->triggerCondition == nullptr || wait->onTrigger == nullptr) {
            throw std::logic_error("a condition wait lacks its condition or its action");
        }
        if (!wait->triggerCondition || !wait->onTrigger) return false;  // A receiver has been destroyed.

        const bool triggered = wait->triggerCondition();
        triggered ? wait->onTrigger() : wait->onUpdate();
        return !triggered;
    });
}

}  // namespace Orvik::Common
