/*
 * Rounds, interpolates, wraps indices, draws weighted indices, computes level-based values and
 * writes numbers as binary or hexadecimal text. The functions keep no state of their own; only the
 * weighted draw depends on the random generator.
 */
#include "engine/math/Random.h"
#include "framework/math/MathHelper.h"

namespace Orvik::Common::MathHelper {

float Round(float value, int decimals) {
    // A negative count rounds before the point: 1234 with -2 becomes 12.34, then 12, then 1200.
    const float factor = std::pow(10.0f, static_cast<float>(decimals));
    return Math::Round(factor * value) / factor;
}

Vec2 Round(const Vec2& value, int decimals) {
    return {Round(value.x, decimals), Round(value.y, decimals)};
}

Vec3 Round(const Vec3& value, int decimals) {
    return {Round(Vec2(value), decimals), Round(value.z, decimals)};
}

float Lerp(float from, float to, float factor) {
    return to * factor + (1 - factor) * from;
}

int ClampIndex(int value, int count) {
    // The count must be at least 1 for the result to be a valid index.
    return value < 0 ? 0 : value < count ? value : count - 1;
}

int RepeatIndex(int value, int count) {
    if (count <= 0) return 0;
    // The remainder takes the sign of the value, so -1 of 5 gives -1 and is lifted to 4.
    const int rest = value % count;
    return rest < 0 ? rest + count : rest;
}

int Sum(const List<int>& numbers) {
    // NOLINTNEXTLINE(bugprone-fold-init-type): in unsigned, a sum past the range wraps instead of being undefined.
    return static_cast<int>(std::accumulate(numbers.begin(), numbers.end(), 0u));
}

int Factorial(int value) {
    unsigned product = 1;
    // Values of 1 or less give 1. The largest factorial that fits an int is that of 12.
    for (; value > 1; --value) product *= static_cast<unsigned>(value);
    return static_cast<int>(product);
}

int GetRandomIndexFromChances(std::span<const float> chances) {
    const float draw = Random::Range(0.0f, std::accumulate(chances.begin(), chances.end(), 0.0f));
    float sum = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        // The draw belongs to the first running sum above it: with chances 1 and 3, a draw of 0.5
        // gives index 0 and 2.5 gives index 1.
        if (draw < sum) return static_cast<int>(i);
    }
    return -1;
}

int GetRandomIndexFromChances(std::span<const int> chances) {
    return GetRandomIndexFromChances(List<float>(chances.begin(), chances.end()));
}

float CalcCompoundingValue(float base, float grow, int level) {
    // Step by step, since a power function rounds differently, and prices would change with it.
    float value = level > 0 ? base : 0;
    // A base of 100 growing by 10 reaches 110 at level 2 and 121 at level 3.
    for (int i = 1; i < level; ++i) value *= 1 + grow / 100;
    return value;
}

float CalcBaseValue(int maxLevel, float totalValue, float valueGrow, float surplus) {
    // Adds up the growth factors of all levels: three levels at 10 per cent give 1 + 1.1 + 1.21 =
    // 3.31, so a total of 331 without surplus has a base of 100.
    float series = 1;
    for (int level = 1; level < maxLevel; ++level) series += std::pow(1 + valueGrow / 100, static_cast<float>(level));
    return (1 - surplus / 100) * totalValue / series;
}

std::string IntToBinary(int value, int bits) {
    std::string text;
    for (int bit = bits; bit > 0; --bit) {
        if (bit == 24 || bit == 16 || bit == 8) text += ' ';
        // Places above 32 are written as 0, since an int has no such bits to shift down.
        text += bit <= 32 && (value >> (bit - 1) & 1) ? '1' : '0';
    }
    return text;
}

int HexToDecimal(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return 15;
}

char DecimalToHexChar(int number) {
    return static_cast<char>(number < 10 ? '0' + number : 'A' + std::min(number, 15) - 10);
}

std::string DecimalToHex8(int number) {
    return fmt::format("{:02X}", number & 0xFF);
}

std::string DecimalToHex24(int number) {
    return fmt::format("{:06X}", number & 0xFFFFFF);
}

std::string DecimalToHex32(int number) {
    // The cast keeps a minus sign out of the text: -1 gives FFFFFFFF.
    return fmt::format("{:08X}", static_cast<unsigned>(number));
}

}  // namespace Orvik::Common::MathHelper
