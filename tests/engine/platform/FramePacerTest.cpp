/*
 * Checks that FramePacer hands out even steps although frames arrive unevenly, and makes up for a
 * long stall.
 */
#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(FramePacer, StepsAreSteadyUnderJitterAndLoseNoTimeToAStall) {
    constexpr double kPeriod = 1.0 / 60;
    FramePacer pacer(100);
    double simulated = 100;
    for (int frame = 0; frame < 600; ++frame) {
        // Runs from 1 ms early to 11 ms late.
        const double lateness = (frame * 7 % 13 - 1) * 0.001;
        const double step = pacer.TakeStep(pacer.NextFrameDue(kPeriod) + lateness, kPeriod);
        ASSERT_EQ(step, kPeriod);
        simulated += step;
    }
    // 600 steps lead from 100 to 110. The stall then yields 210 whole periods, 3.5 s, and leaves 5
    // ms over.
    simulated += pacer.TakeStep(113.505, kPeriod);
    EXPECT_NEAR(simulated, 113.5, 1e-6);
}
