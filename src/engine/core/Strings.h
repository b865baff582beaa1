#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/List.h"

// Text is UTF-8, and numbers read and print the en-US way whatever the process's locale.
namespace Engine {

/// Seven significant digits and no trailing zeros: "2.5", "100", "1E-05".
std::string ToText(float value);
/// Fifteen significant digits.
std::string ToText(double value);

/// Booleans give "True" or "False".
template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else {
        return std::to_string(value);
    }
}

template <class Enum>
    requires std::is_enum_v<Enum>
std::string ToText(Enum value) {
    return EnumName(value);
}

inline std::string ToText(std::string_view text) {
    return std::string(text);
}

/// A number in a named style: "0.00" (fixed decimals), "00" (least digits), "0.##" (optional decimals),
/// "X2" (hexadecimal). Halves round away from zero. Throws on any other style.
std::string ToText(double value, std::string_view style);

/// One argument of `Format`: anything for which there is a `ToText`.
struct FormatArgument {
    template <class T>
    FormatArgument(const T& value) : text(ToText(value)) {
        if constexpr (std::is_arithmetic_v<T>) number = static_cast<double>(value);
    }

    std::string text;
    std::optional<double> number;
};

std::string FormatList(std::string_view pattern, const std::vector<FormatArgument>& arguments);

/// Fills "{0}" and "{1:0.00}" in a pattern known only at run time; "{{" and "}}" stand for braces.
/// Surplus arguments are ignored. A missing one or a stray brace throws `std::invalid_argument`.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, {FormatArgument(arguments)...});
}

/// Integers may have blanks round them and a sign; junk and overflow give none.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
/// As for integers, and also thousands separators, a point and an exponent.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// Keeps empty pieces, so there is always one more piece than there are separators.
List<std::string> Split(std::string_view text, char separator);
List<std::string> Split(std::string_view text, std::string_view separator);
/// Without the white space at either end.
std::string Trim(std::string_view text);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

template <class Range>
std::string Join(std::string_view separator, const Range& items) {
    std::string joined;
    std::string_view before;
    for (const auto& item : items) {
        joined.append(before).append(ToText(item));
        before = separator;
    }
    return joined;
}

/// For names and keys. Text that a player reads needs the Unicode case mapping of engine/text.
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// Length in characters rather than bytes.
int CharacterCount(std::string_view text);
/// The first `count` characters, never cutting one in half.
std::string FirstCharacters(std::string_view text, int count);

}  // namespace Engine
