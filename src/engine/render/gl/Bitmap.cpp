/*
 * Converts colours between floats and bytes, and saves a bitmap as a PNG.
 */
#include "engine/render/gl/Bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

PackedColor PackedColor::From(const Color& color) {
    // Adding a half rounds to the nearest byte, so 0.5 becomes 128. NaN fails the first comparison
    // and becomes 0.
    const auto pack = [](float value) { return uint8_t(value > 0 ? (value < 1 ? value * 255 + 0.5f : 255) : 0); };
    return {pack(color.r), pack(color.g), pack(color.b), pack(color.a)};
}

Color PackedColor::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels without copying them, so freeing it leaves the bitmap's
    // memory alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<PackedColor*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
}

}  // namespace Engine
