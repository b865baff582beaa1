#pragma once

#include "framework/waits/ConditionalDelegate.h"

namespace Orvik::Common::WaitUtil {

/// An action that is due once a condition holds. Made with MakeShared, as its owner and its manager both hold it.
class ConditionEvent : public std::enable_shared_from_this<ConditionEvent> {
public:
    explicit ConditionEvent(int id = 0) : id(id) {}

    /// Starts it on the persistent mediator.
    void Start();
    void Set(const ConditionEvent& other) { *this = other; }

    /// Starting a wait replaces a pending one with the same id, unless that is 0.
    int id;
    ConditionalDelegate triggerCondition;
    Action<> onTrigger;

    /// Runs in each frame in which the condition does not hold yet.
    Action<> onUpdate;
};

}  // namespace Orvik::Common::WaitUtil
