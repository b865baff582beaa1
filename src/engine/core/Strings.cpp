/*
 * Turns numbers into text and back, fills patterns, and cuts, joins and recases UTF-8 text.
 * FormatList copies a pattern and hands each hole to FillHole, which sends a styled number on to
 * ToText, where the style selects Pictured or Hexadecimal. The number parsers meet in ParseNumber,
 * which demands that the whole text be used up. No state is kept between calls.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string SignificantDigits(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart, since negative zero would print as "-0".
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

// A negative that fits 32 bits prints as one: -1 gives FFFFFFFF, not sixteen digits. `digits` is
// only a minimum width.
std::string Hexadecimal(int64_t value, int digits) {
    const bool negativeInt = value < 0 && value >= INT32_MIN;
    return fmt::format("{:0{}X}", negativeInt ? uint64_t{static_cast<uint32_t>(value)} : static_cast<uint64_t>(value),
                       digits);
}

/// A style such as "00" or "0.0#".
std::string Pictured(double value, std::string_view picture) {
    // Without a point the whole picture is the whole part; the clamps keep substr from throwing.
    const size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
    const size_t leastWhole = std::ranges::count(picture.substr(0, point), '0');
    const size_t leastDecimals = std::ranges::count(fraction, '0');

    // Rounds once, as a whole number, then cuts the digits at the point. 2.5 in "0.0#" becomes
    // "250", then "2" and "50", and loses the optional zero to give "2.5". The zero padding keeps
    // the cut valid for small values: 0.05 in "0.00" is "005", so "0.05".
    const double scaled = std::round(std::abs(value) * std::pow(10.0, fraction.size()));
    const std::string digits = fmt::format("{:0{}.0f}", scaled, leastWhole + fraction.size());
    const std::string whole = digits.substr(0, digits.size() - fraction.size());
    std::string decimals = digits.substr(whole.size());
    while (decimals.size() > leastDecimals && decimals.back() == '0') decimals.pop_back();
    // The sign depends on the rounded value, so -0.001 in "0.00" gives "0.00" without a minus.
    return (value < 0 && scaled > 0 ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

/// What stands between a pair of braces: an index, and perhaps a colon and a style.
std::string FillHole(std::string_view hole, std::string_view pattern, const std::vector<FormatArgument>& arguments) {
    const size_t colon = hole.find(':');
    const std::optional<int> index = ParseInt(hole.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) {
        throw std::invalid_argument(fmt::format("No argument for {{{}}} in \"{}\"", hole, pattern));
    }
    const FormatArgument& argument = arguments[*index];
    // A style on an argument that is no number is ignored. An unstyled number uses its ready text,
    // so a large integer does not pass through double.
    const bool styled = colon != std::string_view::npos && argument.number;
    return styled ? ToText(*argument.number, hole.substr(colon + 1)) : argument.text;
}

// from_chars accepts neither leading blanks nor a plus, so both go first. "+-5" keeps its plus and
// is therefore refused, as are empty text and trailing junk such as "12a".
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string digits = Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    T value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

/// Separators count only after a digit of the whole part.
std::string WithoutThousandsSeparators(std::string_view text) {
    // "1,234.5" becomes "1234.5", while the commas in ",5" and "1.2,3" stay and make the parse
    // fail. Group sizes are not checked: "1,2" reads as 12. A position that is not found is npos,
    // the largest size_t, so without a point or exponent the whole part runs to the end.
    const size_t firstDigit = text.find_first_of("0123456789");
    const size_t wholeEnd = text.find_first_of(".eE");
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ',' || i < firstDigit || i > wholeEnd) plain += text[i];
    }
    return plain;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Bytes of multi-byte characters lie outside both letter ranges and pass unchanged.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

}  // namespace

std::string ToText(float value) {
    return SignificantDigits(value, 7);
}

std::string ToText(double value) {
    return SignificantDigits(value, 15);
}

std::string ToText(double value, std::string_view style) {
    // Infinity and NaN ignore the style, which also keeps them from llround.
    if (style.empty() || !std::isfinite(value)) return ToText(value);
    if (style.find_first_not_of("0#.") == std::string_view::npos) return Pictured(value, style);
    // "X2" turns 10 into "0A"; a bare "X" asks for at least one digit.
    if (style[0] == 'X') return Hexadecimal(std::llround(value), ParseInt(style.substr(1)).value_or(1));
    throw std::invalid_argument(fmt::format("Unknown number style \"{}\"", style));
}

std::string FormatList(std::string_view pattern, const std::vector<FormatArgument>& arguments) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '{' && c != '}') {
            text += c;
        } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
            text += pattern[++i];
        } else {
            // A lone closing brace takes the same error path as an opening one that is never
            // closed.
            const size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
            if (close == std::string_view::npos) {
                throw std::invalid_argument(fmt::format("Stray brace in \"{}\"", pattern));
            }
            text += FillHole(pattern.substr(i + 1, close - i - 1), pattern, arguments);
            // The loop's own increment then steps past the closing brace.
            i = close;
        }
    }
    return text;
}

// Separators are not removed here: "1,234" gives none, though ParseFloat reads it as 1234.
std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(WithoutThousandsSeparators(text));
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(WithoutThousandsSeparators(text));
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLowerAscii(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

List<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

List<std::string> Split(std::string_view text, std::string_view separator) {
    List<std::string> pieces;
    // An empty separator would match at 0 and remove nothing, so the loop would never end; it
    // gives the whole text as one piece instead. "a,,b" gives "a", "" and "b".
    for (size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kWhiteSpace);
    // Text of nothing but blanks must leave here, since substr throws on npos.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

// Inserted text is not searched again: replacing "a" by "aa" in "aa" gives "aaaa". An empty `from`
// changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(to, Split(text, from));
}

std::string ToLowerAscii(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpperAscii(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && ToLowerAscii(a) == ToLowerAscii(b);
}

int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::string FirstCharacters(std::string_view text, int count) {
    // `count` drops only at the start of a character, and the cut falls at the first start after
    // it is used up, so trailing bytes stay with their character. A count of zero or less stops at
    // the first start.
    const auto end = std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && count-- <= 0; });
    return {text.begin(), end};
}

}  // namespace Engine
