/*
 * Reads an SVG asset's declared size by plain text search, and turns the file into pixels at a
 * requested size. Each call gets the text anew through Assets, so a text given to Assets::Put
 * counts here too.
 */
#include "engine/canvas/paint/VectorPicture.h"

#include <SDL_image.h>

#include <charconv>

namespace Engine {

namespace {

std::string ReadFile(std::string_view path) {
    std::optional<std::string> text = Assets::ReadText(path);
    if (!text) throw ContentError(fmt::format("{}: no such asset", path));
    return std::move(*text);
}

/// 0 when it is absent.
float NumberAfter(std::string_view text, std::string_view prefix) {
    // Stays 0 as well when no number follows the prefix. Parsing stops at the first character that
    // cannot belong to the number, so 24px gives 24.
    float value = 0;
    if (const size_t at = text.find(prefix); at != text.npos) {
        std::from_chars(text.data() + at + prefix.size(), text.data() + text.size(), value);
    }
    return value;
}

}  // namespace

Vec2 VectorPicture::SizeOf(std::string_view path) {
    const std::string text = ReadFile(path);
    const std::string_view tag = std::string_view(text).substr(0, text.find('>', text.find("<svg")));
    // The space before each name keeps stroke-width from passing for width.
    const Vec2 size(NumberAfter(tag, " width=\""), NumberAfter(tag, " height=\""));
    if (size.x <= 0 || size.y <= 0) throw ContentError(fmt::format("{}: the svg tag needs a width and a height", path));
    return size;
}

Bitmap VectorPicture::Rasterise(std::string_view path, Vec2i size) {
    const std::string text = ReadFile(path);
    // The stream reads the text in place, so the string must outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(stream, size.x, size.y),
                                                                           SDL_FreeSurface);
    // The loader leaves the stream open, and closing it before the check covers a failed load too.
    SDL_RWclose(stream);
    if (!surface) throw ContentError(fmt::format("{}: {}", path, SDL_GetError()));

    // Rounding may give the surface a row or a column too many.
    Bitmap bitmap(std::min(surface->w, size.x), std::min(surface->h, size.y));
    SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * int{sizeof(PackedColor)});
    return bitmap;
}

}  // namespace Engine
