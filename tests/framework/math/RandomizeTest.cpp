/*
 * Checks the random helpers by collecting the set of results over many draws, or by forcing the
 * rolls where one exact roll matters.
 */
#include "framework/math/Randomize.h"

#include <set>

#include "framework/math/MathHelper.h"
#include "framework/math/RandomExtension.h"
#include "framework/util/QUtilExtension.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre, testing::SizeIs;

class RandomizeTest : public EngineTest {
protected:
    template <class Draw>
    static auto Outcomes(Draw draw) {
        std::set<decltype(draw())> seen;
        // 300 draws make it practically certain that each possible result turns up, since the
        // rarest one expected here has a chance of about one in six.
        for (int i = 0; i < 300; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(RandomizeTest, TheWeightedDrawsDifferInHowTheyMiss) {
    using Randomize::GetRandomIndexOfChances;
    EXPECT_THAT(Outcomes([] { return GetRandomIndexOfChances(List<int>{0, 1, 0, 4}); }), ElementsAre(1, 3));
    EXPECT_THAT(Outcomes([] { return GetRandomIndexOfChances(std::array{0, 0, 5}); }), ElementsAre(0, 2));
    EXPECT_EQ(GetRandomIndexOfChances(List<int>{}), 0);

    const List<float> chances = {0, 3, 0};
    // One forced roll is used up per call, in this order. 2.99 falls within the 3 of index 1,
    // while 3 lies past the end: the first function then answers 0 and the MathHelper one -1.
    Random::Play().Force({2.99, 3, 3});
    EXPECT_EQ(GetRandomIndexOfChances(chances), 1);
    EXPECT_EQ(GetRandomIndexOfChances(chances), 0);
    EXPECT_EQ(MathHelper::GetRandomIndexFromChances(chances), -1);
}

TEST_F(RandomizeTest, AShuffleReachesEveryOrder) {
    const auto shuffled = [] {
        std::array items = {1, 2, 3};
        RandomExtension::Shuffle(items);
        return items;
    };
    EXPECT_THAT(Outcomes(shuffled), SizeIs(6));
}

TEST_F(RandomizeTest, RandomKeys) {
    using namespace QUtilExtension;
    const OrderedMap<int, int> map = {{1, 9}, {2, 4}, {3, 6}, {4, 4}};
    EXPECT_THAT(Outcomes([&] { return RandomKeyHasLowestValue(map); }), ElementsAre(2, 4));
    // Only keys whose value is below the bound qualify. No value is below 4, so the next call
    // returns the default key 0.
    EXPECT_THAT(Outcomes([&] { return RandomKey(map, 9); }), ElementsAre(2, 3, 4));
    EXPECT_EQ(RandomKey(map, 4), 0);
    EXPECT_EQ(RandomKeyHasLowestValue(OrderedMap<int, int>{}), 0);
}

}  // namespace
}  // namespace Orvik
