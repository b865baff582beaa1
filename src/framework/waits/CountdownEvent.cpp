/*
 * Starts a countdown over, and copies one into another.
 */
#include "framework/waits/CountdownEvent.h"

#include "framework/waits/WaitUtil.h"

namespace Orvik::Common::WaitUtil {

void CountdownEvent::Run() {
    Restart();
    Start(shared_from_this());
}

void CountdownEvent::Set(const CountdownEvent& other) {
    // The assignment overwrites this too. The id and the elapsed time are taken from `other`.
    const bool restarts = autoRestart;
    *this = other;
    autoRestart = restarts;
}

}  // namespace Orvik::Common::WaitUtil
