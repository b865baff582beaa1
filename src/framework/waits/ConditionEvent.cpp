/*
 * Passes a wait to `WaitUtil::Start` as a shared pointer to itself.
 */
#include "framework/waits/ConditionEvent.h"

#include "framework/waits/WaitUtil.h"

namespace Orvik::Common::WaitUtil {

void ConditionEvent::Start() {
    WaitUtil::Start(shared_from_this());
}

}  // namespace Orvik::Common::WaitUtil
