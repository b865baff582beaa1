/*
 * Converts colours to and from hexadecimal text, and packs them into an integer.
 */
#include "framework/util/ColorHelper.h"

#include "engine/core/Strings.h"

namespace Orvik::Common::ColorHelper {

std::string ToHex(const Color& color) {
    return "#" + color.ToHex();
}

Color HexToColor(std::string_view hex) {
    const std::string digits = Replace(Replace(hex, "0x", ""), "#", "");
    const std::optional<Color> color = Color::Parse("#" + digits.substr(0, digits.size() == 8 ? 8 : 6));
    if (!color) throw std::invalid_argument(fmt::format("\"{}\" is no colour", hex));
    return *color;
}

int ColorToInt(const Color& color) {
    std::uint32_t bits = 0;
    for (const float channel : {color.r, color.g, color.b, color.a}) {
        // Earlier channels move up a byte, so red ends on top: opaque red gives 0xFF0000FF, which
        // is negative once returned as an int.
        bits = bits << 8 | Math::RoundToInt(Math::Clamp01(channel) * 255);
    }
    return static_cast<int>(bits);
}

}  // namespace Orvik::Common::ColorHelper
