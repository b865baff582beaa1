/*
 * Covers the conversion of values to text and back, along with splitting, replacing and counting
 * characters. Formatting throws on a broken pattern, while the parsers answer bad text with an
 * empty result.
 */
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine;

TEST(Strings, FloatsPrintSevenDigits) {
    // Seven digits hide the rounding error of 0.1f + 0.2f. The eight digits of 12345678 don't fit,
    // so it is rounded and gets an exponent, and negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {{100, "100"},
                                                   {1.2f, "1.2"},
                                                   {0.1f + 0.2f, "0.3"},
                                                   {1e-5f, "1E-05"},
                                                   {-0.0f, "0"},
                                                   {1234567, "1234567"},
                                                   {12345678, "1.234568E+07"},
                                                   {NAN, "NaN"},
                                                   {-INFINITY, "-Infinity"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ToText(value), text);
}

TEST(Strings, FormatFillsHolesByPosition) {
    // A hole may be used twice, and a surplus argument is ignored.
    EXPECT_EQ(Format("{1} of {0}, {1}", 2.5f, "two", "surplus"), "two of 2.5, two");
    // Doubled braces stand for one, and braces inside an argument are not taken for holes.
    EXPECT_EQ(Format("{{{0}}} {1}", true, std::string("{0}")), "{True} {0}");
    // 0.125 rounds away from zero to 0.13, and -0.01 loses its minus when it rounds to zero.
    EXPECT_EQ(Format("{0:0.00} {1:00} {2:0.##} {3:0.0}", 0.125f, 7, 2.5, -0.01), "0.13 07 2.5 0.0");
    EXPECT_EQ(Format("{0:X2} {1:X8}", 10, -1), "0A FFFFFFFF");
    for (const char* broken : {"{1}", "{0", "0}", "{}", "{-1}", "{0:Q}"}) {
        EXPECT_THROW(Format(broken, 1), std::invalid_argument) << broken;
    }
}

TEST(Strings, ParsersTakeWholeTextsOnly) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseLong("2147483648"), 2147483648);
    // The last text is one more than the largest int.
    for (const char* bad : {"", " ", "+", "+-1", "12x", "1.0", "1,000", "2147483648"}) {
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
    }
    // Grouping commas are accepted here, though ParseInt refuses them.
    EXPECT_EQ(ParseFloat("1,234.5"), 1234.5f);
    EXPECT_EQ(ParseFloat("1E-05"), 1e-5f);
    for (const char* bad : {"", ",1", "1.5,0", "2f", "1e99"}) EXPECT_EQ(ParseFloat(bad), std::nullopt) << bad;
    EXPECT_EQ(ParseBool(" tRUE"), true);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
}

TEST(Strings, SplittingKeepsEmptyPiecesAndCountingKeepsCharactersWhole) {
    EXPECT_EQ(Split(",a,,b", ','), (std::vector<std::string>{"", "a", "", "b"}));
    // Inserted text is not searched again, so three letters become six.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    // Characters are counted, not bytes: 日 alone takes three in UTF-8.
    EXPECT_EQ(CharacterCount("日本é!"), 4);
    EXPECT_EQ(FirstCharacters("日本é!", 2), "日本");
}
