/*
 * Checks the numeric, angle, plane geometry, trajectory and big number helpers against values
 * worked out by hand. The cases sit mostly at the edges, such as halves, overflow, angles that
 * cross zero, touching shapes and targets out of reach.
 */
#include "framework/math/MathHelper.h"

#include "framework/math/BigNumberAlpha.h"
#include "framework/math/MathExtension.h"
#include "framework/math/TrajectoryHelper.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

using namespace MathHelper;
using MathHelperTest = EngineTest;

TEST_F(MathHelperTest, Numbers) {
    // Halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(Round(Vec3(2.5f, 3.5f, -2.5f), 0), Vec3(2, 4, -2));
    // 1.005f is stored slightly below 1.005, so it is not a half and rounds down to 1.
    EXPECT_EQ(Round(Vec2(0.125f, 1.005f), 2), Vec2(0.12f, 1));
    EXPECT_EQ(CalcCompoundingValue(100, 10, 0), 0);
    // The first period earns nothing yet: 100 * 1.1 * 1.1 = 121.
    EXPECT_FLOAT_EQ(CalcCompoundingValue(100, 10, 3), 121);
    // Half of 662 is 331, which is 100 + 110 + 121: three periods growing by 10 percent from a
    // base of 100.
    EXPECT_FLOAT_EQ(CalcBaseValue(3, 662, 10, 50), 100);
    EXPECT_THAT((List<int>{RepeatIndex(-1, 5), RepeatIndex(7, 5), RepeatIndex(7, 0), ClampIndex(9, 5)}),
                ElementsAre(4, 2, 0, 4));
    // 13! is 6227020800, which does not fit in 32 bits; less 4294967296 it leaves 1932053504. Sum
    // wraps around in the same way.
    EXPECT_EQ(Factorial(13), 1932053504);
    EXPECT_EQ(Sum({INT_MAX, 1}), INT_MIN);
    EXPECT_EQ(IntToBinary(5, 8) + IntToBinary(5, 3), " 00000101101");
    EXPECT_EQ(DecimalToHex8(-1) + DecimalToHex24(255) + DecimalToHex32(-2), "FF0000FFFFFFFFFE");
}

TEST_F(MathHelperTest, AFloatSignIsAFloat) {
    // An integer sign would make this division give 0.
    EXPECT_EQ(MathExtension::Sign(-0.3f) / 2, -0.5f);
    EXPECT_EQ(MathExtension::Sign(std::nanf("")), 0.0f);
    EXPECT_EQ(MathExtension::Sign(-7) + MathExtension::Sign(0), -1);
}

TEST_F(MathHelperTest, Angles) {
    // Both 180 and -180 are left as they are, so the two names of the same direction do not
    // compare equal.
    EXPECT_THAT((List<float>{WrapAngle(540), WrapAngle(-180), WrapAngle(-190)}), ElementsAre(180, -180, 170));
    // Only negative angles are lifted; 400 is not brought below 360.
    EXPECT_EQ(MathExtension::ToPositiveAngle(Vec3(-90, -360, 400)), Vec3(270, 0, 400));
    for (const float angle : {0.0f, 30.0f, 179.0f, 180.0f, 270.0f}) {
        EXPECT_NEAR(CalcAngle360Y(Math::kUp, Math::kUp + DirOfYAngle(angle)), angle, 0.01f);
    }
    EXPECT_NEAR(CalcAngle360Z({}, DirOfZAngle(40)), 40, 0.01f);
    EXPECT_TRUE(Math::Approximately(DirOfXAngle(40), DirOfAngle({40, 0, 0})));

    // A window may cross zero, whether it is written as 350 to 10 or as -10 to 10.
    EXPECT_TRUE(InsideAngle(5, 350, 10) && InsideAngle(355, -10, 10) && InsideAngle(123, 0, 360));
    EXPECT_FALSE(InsideAngle(20, 350, 10) || InsideAngle(10, 30, 60) || InsideAngle(-45, 30, 60));
    EXPECT_TRUE(IsBetweenXZ({-1, 5, 1}, {1, 0, 1}, {0, 0, -1}));
    EXPECT_FALSE(IsBetweenXZ({-1, 5, 1}, {1, 0, 1}, {1, 0, 0}));
}

TEST_F(MathHelperTest, PlaneGeometry) {
    EXPECT_EQ(IntersectEllipseLine({}, 2, 1, {-1, 0}, {1, 0}), Intersection_IN_SIDE);
    EXPECT_EQ(IntersectEllipseLine({}, 2, 1, {0, 0}, {3, 0}), Intersection_CUT);
    // This segment touches the ellipse only at its top, (0, 1), and that already counts as a cut.
    EXPECT_EQ(IntersectEllipseLine({}, 2, 1, {-1, 1}, {1, 1}), Intersection_CUT);
    EXPECT_EQ(IntersectEllipseLine({}, 2, 1, {3, 0}, {4, 0}), Intersection_OUT_SIDE);

    const Box2 rect{{1, -0.25f}, {3, 0.25f}};
    EXPECT_TRUE(IntersectEllipseRectangle({}, 2, 1, rect) && RectInsideEllipse({}, 4, 2, rect));
    // The rectangle lies wholly within the sector and crosses no edge of it, so the last flag
    // decides whether lying inside counts.
    EXPECT_TRUE(IntersectOrOverlapEllipseRectangle({}, 4, 2, rect, -30, 30, true));
    EXPECT_FALSE(IntersectOrOverlapEllipseRectangle({}, 4, 2, rect, -30, 30, false));
    EXPECT_TRUE(CheckLineIntersect({2, 0}, {2, 5}, rect));
    EXPECT_FALSE(CheckLineIntersect({1.5f, 0}, {2.5f, 0}, rect));

    const std::array<Vec2, 4> square = {{{0, 0}, {2, 0}, {2, 2}, {0, 2}}};
    EXPECT_EQ(DistanceToRectangle(square, {1, 1}), 0);
    // The nearest point is the corner (0, 2), 3 across and 4 up from the point.
    EXPECT_EQ(DistanceToRectangle(square, {-3, 6}), 5);
    EXPECT_TRUE(IsInside({0, 0}, {2, 0}, {0, 2}, {1, 1}));
    EXPECT_FALSE(IsInside({0, 0}, {2, 0}, {0, 2}, {2, 2}));
}

TEST_F(MathHelperTest, ALedShotMeetsItsTargetOrAimsStraightAtIt) {
    const Vec3 target(0, 0, 8);
    const auto aim = [&](const Vec3& velocity) {
        return TrajectoryHelper::CalcInterceptPos({}, {}, 5, target, velocity);
    };
    // After 2 seconds the target has moved 6 sideways and is 10 away, just what a shot at speed 5
    // covers.
    EXPECT_EQ(aim({3, 0, 0}), Vec3(6, 0, 8));
    EXPECT_EQ(aim({0, 0, -5}), Vec3(0, 0, 4));
    // The shot could meet the target after 0.4 seconds at z = 2 or after 0.8 seconds at z = -4;
    // the earlier meeting is taken.
    EXPECT_EQ(aim({0, 0, -15}), Vec3(0, 0, 2));
    for (const Vec3& escape : {Vec3(), Vec3(0, 0, 9), Vec3(9, 0, 0), Vec3(5, 0, 0)}) EXPECT_EQ(aim(escape), target);
}

TEST_F(MathHelperTest, AThrowHasTwoArcsOrNone) {
    const auto pitch = [](float z, bool high) {
        return TrajectoryHelper::CalcAngleOfElevation({}, {0, 0, z}, 10, 10, high);
    };
    // The sine of twice the angle is 10 * 5 / (10 * 10) = 0.5, so the angle is 15 or 75, negative
    // because upward pitch is. The longest reach is 10, and 10.1 has no answer.
    EXPECT_NEAR(*pitch(5, false), -15, 0.01f);
    EXPECT_NEAR(*pitch(5, true), -75, 0.01f);
    EXPECT_EQ(pitch(0, false), 0);
    EXPECT_FALSE(pitch(10.1f, true));
}

TEST_F(MathHelperTest, BigNumbersPrintAndReadTheirShortForm) {
    const std::pair<BigNumberAlpha, std::string> cases[] = {
        {0, "0"},         {999, "999"},     {1234, "1.23K"},    {12345, "12.3K"},   {123456, "123K"},
        {1.5e6f, "1.5M"}, {1.5e13f, "15T"}, {1.5e15f, "1.5AA"}, {{2, 92}, "200ZZ"}, {{2, 93}, "2AAA"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(number.GetKKKString(), text);
        EXPECT_EQ(BigNumberAlpha::Parse(text)->GetKKKString(), text);
    }
    for (const char* junk : {"", "K", "1Q", "1AB"}) EXPECT_FALSE(BigNumberAlpha::Parse(junk)) << junk;

    const BigNumberAlpha big(1.5e13f);
    // pow is not the full exponent: 1.5e13 is held as 1.5e11 with a pow of 2.
    EXPECT_EQ(big.pow, 2);
    EXPECT_EQ(big.ToString(), "15000000000000");
    EXPECT_EQ((big * big).Sqrt().GetNotationString(), "1.5E+13");
    // 3e13 / 1e12 is 30, and 30 % 7 is 2.
    EXPECT_EQ(((big + big) / 1e12f % 7).GetKKKString(), "2");
    EXPECT_TRUE(big > 5 && -big < 5);
    EXPECT_EQ((big - big).pow, 0);
}

}  // namespace
}  // namespace Orvik
