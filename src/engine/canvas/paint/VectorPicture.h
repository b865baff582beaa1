#pragma once

#include <string_view>

#include "engine/render/gl/Bitmap.h"

/// SVG files among the assets. Both functions throw ContentError.
namespace Engine::VectorPicture {

/// The width and height that its first tag gives.
Vec2 SizeOf(std::string_view path);

/// Not premultiplied. It keeps its proportions, and so may come out smaller on one axis.
Bitmap Rasterise(std::string_view path, Vec2i size);

}  // namespace Engine::VectorPicture
