/*
 * Checks the conversion between numbers and numerals both ways, with 0 paired to the empty string.
 */
#include "framework/util/Roman.h"

#include <gtest/gtest.h>

namespace Orvik::Common {
namespace {

TEST(RomanTest, WritesAndReadsNumerals) {
    for (const auto& [number, roman] : {std::pair{0, ""}, {4, "IV"}, {8, "VIII"}, {1994, "MCMXCIV"}}) {
        EXPECT_EQ(Roman::To(number), roman);
        EXPECT_EQ(Roman::From(roman), number);
    }
}

}  // namespace
}  // namespace Orvik::Common
