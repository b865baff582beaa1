/*
 * Turns colour texts and JSON into Color and back. Parse splits off an alpha suffix, looks names
 * up in the palette and leaves the digits to ParseHex; Read uses it for texts and takes arrays of
 * numbers directly. A text that does not fit gives nullopt, which Read reports as a failure.
 */
#include "engine/math/Color.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/core/Assets.h"

namespace Engine {

namespace {

using Palette = OrderedMap<std::string, std::string>;

template <class Number, class... Base>
bool ParseWhole(std::string_view text, Number& value, Base... base) {
    // Trailing characters count as an error too, so "12x" is refused rather than read as 12.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
    return error == std::errc() && end == text.end();
}

std::optional<Color> ParseHex(std::string_view text) {
    std::uint32_t bits = 0;
    const bool opaque = text.size() == 7;
    if ((!opaque && text.size() != 9) || text[0] != '#' || !ParseWhole(text.substr(1), bits, 16)) return std::nullopt;
    // Six digits get a full alpha appended: FF8000 becomes FF8000FF, so the shifts below serve
    // both lengths.
    if (opaque) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (const std::size_t slash = text.find('/'); slash != text.npos) {
        std::optional<Color> color = Parse(text.substr(0, slash));
        return color && ParseWhole(text.substr(slash + 1), color->a) ? color : std::nullopt;
    }
    if (text.starts_with('#')) return ParseHex(text);
    // A palette entry must itself be hex, since its value goes to ParseHex and not back to Parse.
    return ParseHex(Assets::Require<Palette>("Palette")->ValueOr(std::string(text), ""));
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

void Color::Read(const Reader& reader) {
    if (reader.Value().IsText()) {
        const std::optional<Color> parsed = Parse(reader.Text());
        if (!parsed) reader.Fail(fmt::format("\"{}\" is no colour", reader.Text()));
        *this = *parsed;
        return;
    }
    // An array of three leaves the alpha at 1.
    float channels[4] = {1, 1, 1, 1};
    reader.Floats(std::span(channels, reader.ArraySize() == 3 ? 3 : 4));
    *this = {channels[0], channels[1], channels[2], channels[3]};
}

Json Color::Write() const {
    return Codec<Vec4>::Write(ToVec4(), JsonMode::Full);
}

}  // namespace Engine
