#pragma once

#include <compare>
#include <optional>

#include "framework/Namespaces.h"

namespace Orvik::Common {

/// A number too large for a float: `readableValue` times ten to the `pow`. The power stays 0 until the mantissa has
/// outgrown twelve digits.
class BigNumberAlpha {
public:
    static constexpr int MAX_READ_LENGTH = 12;
    static constexpr float MAX_READ_VALUE = 999'999'999'999.0f;

    BigNumberAlpha(float value = 0, int power = 0) : readableValue(value), pow(power) { ConvertMaximum(); }

    /// Reads a plain number, or the short form: "1.5K", "20AA".
    static std::optional<BigNumberAlpha> Parse(std::string_view text);
    static BigNumberAlpha Max(const BigNumberAlpha& a, const BigNumberAlpha& b) { return a < b ? b : a; }
    static BigNumberAlpha RandomBetween(const BigNumberAlpha& min, const BigNumberAlpha& max);

    /// Restores the rule above after the fields were changed.
    void ConvertMaximum();

    /// "", "K", "M", "B", "T", then "AA" to "ZZ", "AAA" and so on.
    std::string GetKKKUnit() const;

    /// Three digits and the unit: "1.23K".
    std::string GetKKKString() const;

    /// "1.5E+15".
    std::string GetNotationString() const;

    /// Every digit; all but the first seven are zeros.
    std::string ToString() const;

    BigNumberAlpha operator-() const { return {-readableValue, pow}; }
    BigNumberAlpha operator+(const BigNumberAlpha& other) const;
    BigNumberAlpha operator-(const BigNumberAlpha& other) const { return *this + -other; }
    BigNumberAlpha operator*(const BigNumberAlpha& other) const {
        return {readableValue * other.readableValue, pow + other.pow};
    }

    // These two throw on a divisor of zero.
    BigNumberAlpha operator/(const BigNumberAlpha& other) const;
    BigNumberAlpha operator%(const BigNumberAlpha& other) const;

    // These three work on the magnitude.
    BigNumberAlpha Pow(double exponent) const;
    BigNumberAlpha Sqrt() const { return Pow(0.5); }
    double Log10() const { return std::log10(std::abs(static_cast<double>(readableValue))) + pow; }

    std::partial_ordering operator<=>(const BigNumberAlpha& other) const { return (*this - other).readableValue <=> 0; }
    bool operator==(const BigNumberAlpha& other) const { return (*this <=> other) == 0; }

    float readableValue;
    int pow;

    /// The mantissa's digits before the point.
    int valueLength = 1;

private:
    int DigitCount() const { return pow + valueLength; }

    /// The mantissa that the number would have with that power.
    double MantissaAt(int power) const { return readableValue * std::pow(10.0, pow - power); }
};

namespace BigNumberAlphaExtension {

inline BigNumberAlpha ToBigNumber(float number) {
    return number;
}

}  // namespace BigNumberAlphaExtension

}  // namespace Orvik::Common
