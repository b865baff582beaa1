/*
 * Turns elapsed time into whole periods, at least one.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <cmath>

namespace Engine {

double FramePacer::TakeStep(double now, double period) {
    // When 0.05 behind with a period of 0.02, the step is 0.04 and 0.01 carries over.
    const double step = std::max(1.0, std::floor((now - m_Simulated) / period)) * period;
    m_Simulated += step;
    return step;
}

}  // namespace Engine
