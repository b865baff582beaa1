#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Time::BeginFrame(double seconds) {
    Clocks& now = Now();
    ++now.frameCount;
    now.unscaledDelta = static_cast<float>(seconds);
    now.unscaledElapsed += seconds;
    now.delta = std::min(now.unscaledDelta, kLongestDelta) * now.scale;
    now.elapsed += now.delta;
    now.physicsDebt += now.delta;
}

bool Time::NextPhysicsStep() {
    // Without the slack, rounding would now and then skip a step and double the next.
    constexpr float kSlack = 1e-5f;
    Clocks& now = Now();
    if (std::abs(now.physicsDebt) < kSlack) now.physicsDebt = 0;
    now.inPhysicsStep = now.physicsDebt > 0;
    if (now.inPhysicsStep) now.physicsDebt -= kPhysicsStep;
    return now.inPhysicsStep;
}

}  // namespace Engine
