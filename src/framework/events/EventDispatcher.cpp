/*
 * Totals the handlers by calling the counter that each channel registered when created.
 */
#include "framework/events/EventDispatcher.h"

namespace Orvik::Common {

int EventDispatcher::DelegateLookupCount() {
    int total = 0;
    for (const auto count : PerRun<Census>().counters) total += count();
    return total;
}

}  // namespace Orvik::Common
