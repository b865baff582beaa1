/*
 * Converts between integers and Roman numerals, with one symbol table for both directions.
 */
#include "framework/util/Roman.h"

namespace Orvik::Common::Roman {

namespace {

// Must stay in descending order with the pairs included, because `To` takes symbols greedily: 14
// takes X, then IV.
constexpr std::pair<int, std::string_view> kSymbols[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                         {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                         {5, "V"},    {4, "IV"},   {1, "I"}};

int ValueOf(char letter) {
    for (const auto& [value, symbol] : kSymbols) {
        if (symbol == std::string_view(&letter, 1)) return value;
    }
    return 0;
}

}  // namespace

std::string To(int number) {
    std::string roman;
    for (const auto& [value, symbol] : kSymbols) {
        for (; number >= value; number -= value) roman += symbol;
    }
    return roman;
}

int From(std::string_view roman) {
    int total = 0;
    int previous = 0;
    for (const char letter : roman) {
        const int value = ValueOf(letter);
        // A smaller letter before a larger one was already added, so it is taken off twice: "XIV"
        // runs 10, 11, then 11 + 5 - 2 = 14.
        total += previous < value ? value - 2 * previous : value;
        previous = value;
    }
    return total;
}

}  // namespace Orvik::Common::Roman
