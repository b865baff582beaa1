#include "engine/core/TimeSpan.h"

#include <cmath>
#include <stdexcept>

namespace Engine {

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // Half the range, so that adding a span to any date cannot overflow.
    constexpr int64_t kLongest = INT64_MAX / 2 / kTicksPerMillisecond;
    if (!(std::abs(milliseconds) < kLongest)) throw std::out_of_range("Time span out of range");
    return TimeSpan(std::llround(milliseconds) * kTicksPerMillisecond);
}

}  // namespace Engine
