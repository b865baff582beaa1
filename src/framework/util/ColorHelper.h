/*
 * Declares the conversions between colours, text and packed integers, and builds a palette from
 * them at compile time. `IntToColor` unpacks the layout that `ColorToInt` writes, and the named
 * colours are its results. The helpers at the end derive a new colour from a given one.
 */
#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Common::ColorHelper {

/// "#RRGGBB".
std::string ToHex(const Color& color);

/// Six hexadecimal digits, or eight with alpha, with or without "#" or "0x". Throws on anything else.
Color HexToColor(std::string_view hex);

/// 0xRRGGBBAA.
int ColorToInt(const Color& color);

// Takes unsigned bits, so that a red of 0x80 or more neither turns negative nor smears its sign
// when shifted. The int from `ColorToInt` converts back to the same bits.
constexpr Color IntToColor(std::uint32_t bits) {
    // The shift binds before the mask, so one byte is left, which is scaled to 0 to 1: 0x66 is
    // 102, and 102 / 255 is 0.4.
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

// The last byte of each constant is alpha, and FF makes it opaque. Leaving it out would shift the
// channels: 0x92CBF1 would read as red 0, green 0x92, blue 0xCB and alpha 0xF1.
constexpr Color LightAzure = IntToColor(0x92CBF1FF);
constexpr Color LightBrown = IntToColor(0xD3B683FF);
constexpr Color LightLime = IntToColor(0xAEFD6CFF);
constexpr Color LightGold = IntToColor(0xFDDC5CFF);
constexpr Color LightPurple = IntToColor(0xBF77F6FF);
constexpr Color LightYellow = IntToColor(0xFFFE7AFF);
constexpr Color DarkBlueGray = IntToColor(0x666699FF);
constexpr Color DarkBrown = IntToColor(0x654321FF);
constexpr Color DarkByzantium = IntToColor(0x5D3954FF);
constexpr Color DarkCornflowerBlue = IntToColor(0x26428BFF);
constexpr Color DarkCyan = IntToColor(0x008B8BFF);
constexpr Color DarkElectricBlue = IntToColor(0x536878FF);
constexpr Color DarkGreen = IntToColor(0x013220FF);
constexpr Color DarkGreenX11 = IntToColor(0x006400FF);
constexpr Color DarkJungleGreen = IntToColor(0x1A2421FF);
constexpr Color DarkKhaki = IntToColor(0xBDB76BFF);
constexpr Color DarkLava = IntToColor(0x483C32FF);
constexpr Color DarkLiver = IntToColor(0x534B4FFF);
constexpr Color DarkLiverHorses = IntToColor(0x543D37FF);
constexpr Color DarkMagenta = IntToColor(0x8B008BFF);
constexpr Color DarkMossGreen = IntToColor(0x4A5D23FF);
constexpr Color DarkOliveGreen = IntToColor(0x556B2FFF);
constexpr Color DarkOrange = IntToColor(0xFF8C00FF);
constexpr Color DarkOrchid = IntToColor(0x9932CCFF);
constexpr Color DarkPastelGreen = IntToColor(0x03C03CFF);
constexpr Color DarkPurple = IntToColor(0x301934FF);
constexpr Color DarkRed = IntToColor(0x8B0000FF);
constexpr Color DarkSalmon = IntToColor(0xE9967AFF);
constexpr Color DarkSeaGreen = IntToColor(0x8FBC8FFF);
constexpr Color DarkSienna = IntToColor(0x3C1414FF);
constexpr Color DarkSkyBlue = IntToColor(0x8CBED6FF);
constexpr Color DarkSlateBlue = IntToColor(0x483D8BFF);
constexpr Color DarkSlateGray = IntToColor(0x2F4F4FFF);
constexpr Color DarkSpringGreen = IntToColor(0x177245FF);

}  // namespace Orvik::Common::ColorHelper

namespace Orvik::Common::ColorExtension {

// Gives a changed copy, so the palette constants can be passed.
constexpr Color SetAlpha(const Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

/// Keeps the alpha.
constexpr Color Invert(const Color& color) {
    // `DarkOrange`, about (1, 0.55, 0), becomes (0, 0.45, 1). Channels are expected within 0 to 1,
    // as a larger one would turn negative.
    return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}

}  // namespace Orvik::Common::ColorExtension
