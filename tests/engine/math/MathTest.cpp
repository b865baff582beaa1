/*
 * Fixes the conventions for angles, the results for degenerate input, the shape of curves and the
 * bounds of random draws.
 */
#include "engine/math/Math.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/math/Curve.h"
#include "engine/math/Random.h"

namespace Engine {
namespace {

TEST(MathTest, AnglesFollowTheWorldsConventions) {
    EXPECT_TRUE(Math::Approximately(Math::FromYaw(90) * Math::kForward, Math::kRight));
    // A positive pitch looks down.
    EXPECT_TRUE(Math::Approximately(Math::FromEuler({90, 0, 0}) * Math::kForward, -Math::kUp));
    // Angles come back within 0 to 360, so 340 must not return as -20.
    for (const Vec3& angles : {Vec3(30, 300, 10), Vec3(340, 45, 200), Vec3(90, 120, 0)}) {
        EXPECT_LT(glm::distance(Math::ToEuler(Math::FromEuler(angles)), angles), 0.01f);
    }
    EXPECT_LT(Math::Angle(Math::LookRotation({1, -1, 0}), Math::FromEuler({45, 90, 0})), 0.01f);
    // The short way from 355 to 2 is 7 degrees, within the 10 allowed, so the turn lands exactly
    // on its target.
    EXPECT_EQ(Math::RotateTowards(Math::FromYaw(355), Math::FromYaw(2), 10), Math::FromYaw(2));
}

TEST(MathTest, DegenerateInputGivesSoundResults) {
    EXPECT_EQ(Math::Normalized(Vec3()), Vec3());
    EXPECT_EQ(Math::LookRotation({}), Quat());
    // The directions are opposite; halfway lies sideways, with the mean of lengths 1 and 3.
    EXPECT_NEAR(std::abs(Math::Slerp(Vec3(0, 0, 1), Vec3(0, 0, -3), 0.5f).x), 2, 1e-4f);
    // A half goes to the even neighbour.
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    EXPECT_EQ(Math::RoundToInt(NAN), 0);
    EXPECT_EQ(Math::TruncToInt(1e30f), INT_MAX);
}

TEST(MathTest, SmoothCurveKeysNeverOvershoot) {
    const Curve curve = FromJsonText<Curve>("[[0, 0], [0.1, 1], [1, 1]]").value();
    // Equality with the clamped value means staying within 0 to 1, also beyond the end keys.
    for (float t = -1; t < 2; t += 0.01f) EXPECT_EQ(curve.Evaluate(t), Math::Clamp01(curve.Evaluate(t)));
    EXPECT_FLOAT_EQ(Curve::Linear(0, 2, 2, 6).Evaluate(0.5f), 3);
}

TEST(MathTest, IntegerDrawsLeaveOutTheTopAndAnEmptyRangeGivesItsBound) {
    RandomStream random(1);
    std::array<int, 3> seen{};
    // The call to at throws if a draw falls outside 5 to 7.
    for (int i = 0; i < 3000; ++i) ++seen.at(random.Range(5, 8) - 5);
    for (const int count : seen) EXPECT_NEAR(count, 1000, 100);
    EXPECT_EQ(random.Range(4, 4), 4);
}

}  // namespace
}  // namespace Engine
