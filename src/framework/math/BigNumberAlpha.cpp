/*
 * Handles large numbers as a float mantissa, `readableValue`, times ten to the power `pow`.
 * ConvertMaximum brings the pair into normal form, with the mantissa within MAX_READ_VALUE and no
 * negative power. Arithmetic brings operands to a common power or combines the powers, and the
 * text methods shift the mantissa to the digits they show. Parse and GetKKKUnit share one table of
 * units.
 */
#include "framework/math/BigNumberAlpha.h"

#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "framework/math/MathHelper.h"

namespace Orvik::Common {

namespace {

constexpr std::array<std::string_view, 5> kNamedUnits = {"", "K", "M", "B", "T"};
constexpr int kFirstLetteredUnit = kNamedUnits.size();
constexpr int kLetterCount = 26;

/// The unit that stands for that many groups of three zeros.
std::string UnitOf(int groups) {
    // A small fraction can have a negative digit count and so negative groups, which count as
    // none.
    if (groups < kFirstLetteredUnit) return std::string(kNamedUnits[std::max(groups, 0)]);
    const int step = groups - kFirstLetteredUnit;
    // The letter is repeated, and gains one more place after 26 units: 5 groups give AA, 6 give BB
    // and 31 give AAA.
    return std::string(step / kLetterCount + 2, static_cast<char>('A' + step % kLetterCount));
}

std::optional<int> GroupsOf(std::string_view unit) {
    const int groups = unit.size() < 2
                           ? static_cast<int>(std::ranges::find(kNamedUnits, unit) - kNamedUnits.begin())
                           : kFirstLetteredUnit + static_cast<int>(unit.size() - 2) * kLetterCount + unit[0] - 'A';
    // Converting back rejects whatever only looks like a unit: BC is read as 6 groups, but those
    // spell BB. An unknown single letter lands on 5, which is AA, and fails too.
    return UnitOf(groups) == unit ? std::optional(groups) : std::nullopt;
}

// Float division would give infinity or NaN without an error, and ConvertMaximum would turn those
// into a huge number or 0.
void RequireDivisor(const BigNumberAlpha& divisor) {
    if (divisor.readableValue == 0) throw std::domain_error("division by zero");
}

}  // namespace

std::optional<BigNumberAlpha> BigNumberAlpha::Parse(std::string_view text) {
    // Without a digit, npos + 1 wraps to 0 and the whole text counts as the unit. "1.5K" splits
    // into 1.5 and K, which is 1.5 at power 3.
    const std::size_t unitStart = text.find_last_of("0123456789") + 1;
    const std::optional<float> value = ParseFloat(text.substr(0, unitStart));
    const std::optional<int> groups = GroupsOf(text.substr(unitStart));
    if (!value || !groups) return std::nullopt;
    return BigNumberAlpha(*value, *groups * 3);
}

BigNumberAlpha BigNumberAlpha::RandomBetween(const BigNumberAlpha& min, const BigNumberAlpha& max) {
    return min + (max - min) * Random::Value();
}

void BigNumberAlpha::ConvertMaximum() {
    // Infinity would never come down.
    constexpr float kLargest = std::numeric_limits<float>::max();
    readableValue = std::isnan(readableValue) ? 0 : std::clamp(readableValue, -kLargest, kLargest);
    // Otherwise the second loop would multiply zero by ten until the power ran out.
    if (readableValue == 0) pow = 0;

    for (; std::abs(readableValue) > MAX_READ_VALUE; ++pow) readableValue /= 10;
    for (; std::abs(readableValue) < MAX_READ_VALUE / 10 && pow > 0; --pow) readableValue *= 10;
    // Negative powers go into the mantissa: 5 at power -1 becomes 0.5 at power 0.
    if (pow < 0) {
        readableValue = static_cast<float>(MantissaAt(0));
        pow = 0;
    }
    // Digits before the point: 250 has 3 and 0.5 has 0. Zero is set apart because its logarithm is
    // minus infinity.
    valueLength = readableValue == 0 ? 1 : Math::FloorToInt(std::log10(std::abs(readableValue))) + 1;
}

std::string BigNumberAlpha::GetKKKUnit() const {
    return UnitOf((DigitCount() - 1) / 3);
}

std::string BigNumberAlpha::GetKKKString() const {
    if (DigitCount() <= 3) return ToText(Math::Round(readableValue));
    const int extraDigits = (DigitCount() - 1) % 3;
    // Keeps three significant digits: 12345 has one extra digit, so it is read as 12.345, rounded
    // to one decimal and shown as 12.3K.
    const auto lead = static_cast<float>(MantissaAt(DigitCount() - extraDigits - 1));
    return ToText(MathHelper::Round(lead, 2 - extraDigits)) + GetKKKUnit();
}

std::string BigNumberAlpha::GetNotationString() const {
    const int exponent = DigitCount() - 1;
    return fmt::format("{}E{:+}", ToText(static_cast<float>(MantissaAt(exponent))), exponent);
}

std::string BigNumberAlpha::ToString() const {
    constexpr int kExactDigits = 7;
    const int zeros = DigitCount() - kExactDigits;
    if (zeros <= 0) return ToText(readableValue);
    // A float carries about seven significant digits, so zeros fill the rest: 250000000 is 2500000
    // and two zeros.
    return fmt::format("{:.0f}", MantissaAt(zeros)) + std::string(zeros, '0');
}

BigNumberAlpha BigNumberAlpha::operator+(const BigNumberAlpha& other) const {
    // Scaling down to the larger power keeps the mantissas small: 5 at power 6 plus 2 at power 5
    // is 5.2 at power 6.
    const int power = std::max(pow, other.pow);
    return {static_cast<float>(MantissaAt(power) + other.MantissaAt(power)), power};
}

BigNumberAlpha BigNumberAlpha::operator/(const BigNumberAlpha& other) const {
    RequireDivisor(other);
    return {readableValue / other.readableValue, pow - other.pow};
}

BigNumberAlpha BigNumberAlpha::operator%(const BigNumberAlpha& other) const {
    RequireDivisor(other);
    // Relies on normal form, in which a dividend of lower power does not exceed the divisor.
    if (pow < other.pow) return *this;
    // The remainder takes the sign of the dividend, so -7 % 3 is -1.
    return {static_cast<float>(std::fmod(MantissaAt(other.pow), other.readableValue)), other.pow};
}

BigNumberAlpha BigNumberAlpha::Pow(double exponent) const {
    // Zero has no finite logarithm, so it is settled first.
    if (readableValue == 0) return exponent == 0 ? 1 : 0;
    const double digits = Log10() * exponent;
    // Works on the logarithm so that large results do not overflow: the mantissa gets
    // MAX_READ_LENGTH digits and the power takes the rest, or 0 for short results.
    const int power = std::max(Math::FloorToInt(digits) - MAX_READ_LENGTH + 1, 0);
    return {static_cast<float>(std::pow(10.0, digits - power)), power};
}

}  // namespace Orvik::Common
