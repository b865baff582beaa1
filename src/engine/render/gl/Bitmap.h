#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

/// A colour as four bytes, the way vertices and bitmaps hold it.
struct PackedColor {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel to 0..1.
    static PackedColor From(const Color& color);
    Color ToColor() const;
    bool operator==(const PackedColor&) const = default;
};

/// An RGBA picture in memory, top row first.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * height) {}

    PackedColor& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    PackedColor At(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0;
    int height = 0;
    std::vector<PackedColor> pixels;
};

}  // namespace Engine
