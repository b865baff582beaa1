/*
 * Paints the effect sprites by formula into one square atlas and tells where each lies in it.
 * PaintAtlas turns each pixel into a sprite and a position within its cell, Paint answers with a
 * Texel, and that is packed into the colour channels. CellOf repeats the same cell order and
 * sizes, so the two must change together.
 */
#include "engine/render/effects/EffectLook.h"

#include "engine/render/gl/Texture.h"

namespace Engine::EffectSprites {
namespace {

// Four rows of four hold exactly the sixteen sprites; a seventeenth would need a larger grid.
constexpr int kCellsPerRow = 4;
constexpr int kCellSize = 128;
/// The rest of a cell keeps its neighbours from bleeding in.
constexpr int kSpriteSize = 112;

// The defaults give a plain sprite: no hot core, and full brightness.
struct Texel {
    float cover;
    float core = 0;
    float shade = 1;
};

/// 1 at `full`, 0 at `none`, and smooth between.
float Fade(float value, float full, float none) {
    // Either bound may be the larger. Fade(0.3, 0.2, 0.38) has t = 0.44 and gives about 0.42.
    const float t = Math::InverseLerp(none, full, value);
    return t * t * (3 - 2 * t);
}

/// 1 inside an edge, with a rim just wide enough to look smooth.
float Within(float distance, float edge) {
    // A sprite is 2 units across 112 texels, so the rim of 0.04 is a little over two texels wide.
    return Fade(distance, edge - 0.04f, edge);
}

/// A white heart in a solid body, with a halo.
Texel Hot(float r) {
    // The body ends at 0.58, where the halo still covers about 0.23 and fades on to nothing at 1.
    const float halo = Fade(r, 0.2f, 1);
    return {std::max(Fade(r, 0.48f, 0.58f), halo * halo * 0.8f), Fade(r, 0.2f, 0.38f)};
}

/// From 0 at the tips of a shape with that many points, to 1 between them.
float BetweenPoints(float x, float y, int points) {
    // Counted from the y axis, so one point lies on it. With 5 points, 36 degrees is half a turn
    // of the count and gives 1.
    const float turns = std::atan2(x, y) / (2 * Math::kPi) * float(points);
    return 2 * std::abs(turns - std::round(turns));
}

Texel Puff(float x, float y) {
    // Each ball is a centre and a radius. The least distance to any of them joins them into one
    // outline, negative inside.
    constexpr float kBalls[][3] = {{0, 0.36f, 0.56f},      {-0.46f, 0.02f, 0.48f}, {0.48f, 0.06f, 0.46f},
                                   {-0.2f, -0.42f, 0.48f}, {0.3f, -0.38f, 0.46f},  {0, 0, 0.5f}};
    float outside = 1, outsideLit = 1;
    for (const auto& [cx, cy, radius] : kBalls) {
        outside = std::min(outside, std::hypot(x - cx, y - cy) - radius);
        // The same balls moved by -0.1 in x and 0.2 in y: what lies outside them darkens towards
        // 0.8, which shades the opposite side.
        outsideLit = std::min(outsideLit, std::hypot(x - cx + 0.1f, y - cy - 0.2f) - radius);
    }
    return {Fade(outside, -0.08f, 0.02f), 0, 0.8f + 0.2f * Fade(outsideLit, -0.14f, 0)};
}

Texel Flame(float x, float y) {
    // Narrows the flame above y = -0.3: at y = 0.7 the pinch is 3.2. The divisors below stretch it
    // further up than down, so both ends stay inside the cell.
    const float pinch = 1 + 2.2f * std::pow(std::max(y + 0.3f, 0.0f), 2.0f);
    const float r = std::hypot(x * pinch / 0.66f, (y + 0.3f) / (y > -0.3f ? 1.28f : 0.66f));
    return {Fade(r, 0.75f, 1), Fade(r, 0.1f, 0.55f) * 0.85f};
}

/// x and y run from -1 to 1.
Texel Paint(EffectSprite sprite, float x, float y) {
    using enum EffectSprite;
    const float r = std::hypot(x, y), ax = std::abs(x), ay = std::abs(y);
    switch (sprite) {
        case Glow: return {std::pow(Fade(r, 0, 1), 1.5f), Fade(r, 0, 0.42f)};
        case Orb: return Hot(r);
        // Only the part of y beyond 0.55 counts, scaled to reach 1 at the cell's end, which draws
        // the orb out into a rod.
        case Bolt: return Hot(std::hypot(x, std::max(ay - 0.55f, 0.0f) / 0.45f));
        case Disc: return {Within(r, 1)};
        case Square: return {1};
        // Does not depend on y, so it looks the same along its length. The last term brightens a
        // border from about 0.82 outwards.
        case Lane: return {Within(ax, 1) * (0.4f + 0.2f * ax * ax * ax + 0.4f * Fade(ax, 0.86f, 0.82f))};
        case Ring: return {Within(std::abs(r - 0.9f), 0.09f), Fade(std::abs(r - 0.9f), 0, 0.05f) * 0.7f};
        case Wave: return {Within(r, 1) * std::pow(Fade(r, 1, 0.45f), 3.0f), Fade(r, 0.98f, 0.86f) * 0.8f};
        case Bubble: {
            const float glint = Fade(std::hypot(x + 0.38f, y - 0.5f), 0.1f, 0.22f);
            return {Within(r, 1) * std::max(0.14f + 0.8f * std::pow(r, 6.0f), glint * 0.7f), glint};
        }
        case Spark: return {Fade(std::sqrt(ax) + std::sqrt(ay), 0.85f, 1.05f), Fade(r, 0.08f, 0.36f)};
        case Burst: {
            // The outline lies at radius 1 on a point and at 0.45 midway between two.
            const float reach = r / (0.45f + 0.55f * std::pow(1 - BetweenPoints(x, y, 7), 2.0f));
            return {Fade(reach, 0.88f, 1), Fade(reach, 0.5f, 0.66f)};
        }
        case Star: {
            // The angle from the nearest tip, at most 36 degrees. The edge is a straight line from
            // radius 1 at the tip to about 0.49 in the notch.
            const float angle = BetweenPoints(x, y, 5) * Math::kPi / 5;
            return {Within(r * (std::cos(angle) + 2.1f * std::sin(angle)), 1), Fade(r, 0, 0.5f) * 0.6f};
        }
        case Plus: return {Within(std::max(ax, ay), 0.9f) * Within(std::min(ax, ay), 0.32f), Fade(r, 0, 0.7f) * 0.5f};
        case Shard: return {Within(ax / 0.6f + ay, 1), 0, x < 0 ? 1 : 0.8f};
        case Puff: return EffectSprites::Puff(x, y);
        case Flame: return EffectSprites::Flame(x, y);
    }
    return {};
}

Bitmap PaintAtlas() {
    Bitmap atlas(kCellsPerRow * kCellSize, kCellsPerRow * kCellSize);
    const auto inCell = [](int pixel) {
        // Measured from the cell's middle to the pixel's centre. Pixel 8 gives -0.99 and pixel 0
        // gives -1.13, so the margin lies beyond the sprite's range.
        const int fromMiddle = pixel % kCellSize - kCellSize / 2;
        return (float(fromMiddle) + 0.5f) * 2 / kSpriteSize;
    };
    for (int y = 0; y < atlas.height; ++y) {
        for (int x = 0; x < atlas.width; ++x) {
            const Texel texel = Paint(EffectSprite(y / kCellSize * kCellsPerRow + x / kCellSize), inCell(x), inCell(y));
            atlas.At(x, y) = PackedColor::From({texel.core, texel.shade, 0, texel.cover});
        }
    }
    return atlas;
}

struct Painted {
    Texture texture{PaintAtlas(), Texture::Filter::Mipmapped};
};

}  // namespace

Texture& Atlas() {
    return PerRun<Painted>().texture;
}

Box2 CellOf(EffectSprite sprite) {
    // Sprite 5 is in column 1 of row 1: its centre is 0.375 both ways, and its box runs from about
    // 0.266 to 0.484, without the margin.
    const Vec2 centre = (Vec2(int(sprite) % kCellsPerRow, int(sprite) / kCellsPerRow) + 0.5f) / float(kCellsPerRow);
    const float half = 0.5f * kSpriteSize / (kCellSize * kCellsPerRow);
    return {centre - half, centre + half};
}

}  // namespace Engine::EffectSprites
