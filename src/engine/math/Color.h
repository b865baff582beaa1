#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

namespace Engine {

/// A colour as the screen shows it, not premultiplied. Values above 1 glow.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// "#RRGGBB", "#RRGGBBAA" or a name from the palette; "primary/0.5" also sets the alpha.
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBB".
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    /// A text as for Parse, or three or four numbers.
    void Read(const Reader& reader);
    Json Write() const;

    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Engine
