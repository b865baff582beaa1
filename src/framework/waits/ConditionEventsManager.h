#pragma once

#include "framework/waits/ConditionEvent.h"
#include "framework/waits/TickList.h"

namespace Orvik::Common {

/// Pending condition waits. Its owner calls `LateUpdate` once a frame.
class ConditionEventsManager {
public:
    using Condition = Shared<WaitUtil::ConditionEvent>;

    void Register(Condition condition) { m_ConditionEvents.AddOrReplace(std::move(condition)); }
    void UnRegister(int id) { m_ConditionEvents.RemoveId(id); }
    void UnRegister(const Condition& condition) { m_ConditionEvents.Remove(condition); }
    void Clear() { m_ConditionEvents.Clear(); }
    bool IsEmpty() const { return m_ConditionEvents.IsEmpty(); }

    /// Newest first. A wait whose callback throws stays, and ends the pass.
    void LateUpdate();

private:
    TickList<Condition> m_ConditionEvents;
};

}  // namespace Orvik::Common
