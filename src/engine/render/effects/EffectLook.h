#pragma once

#include "engine/math/Bounds.h"

namespace Engine {

class Texture;

/// The pictures that effects are made of. They are white, and take the effect's colour.
enum class EffectSprite {
    Glow,
    Orb,
    Bolt,
    Disc,
    Square,
    Lane,
    Ring,
    Wave,
    Bubble,
    Spark,
    Burst,
    Star,
    Plus,
    Shard,
    Puff,
    Flame
};

enum class EffectBlend {
    Matte,     ///< Covers what is behind it: smoke, dust, warnings.
    Glow,      ///< Covers it too, so it stays vivid over a pale floor, and blooms.
    Additive,  ///< Only brightens.
};

/// What particles, sprites, trails and lines have in common.
struct EffectLook {
    EffectSprite sprite = EffectSprite::Glow;
    EffectBlend blend = EffectBlend::Glow;

    /// How white the hot middle of the sprite burns, from 0 to 1.
    float core = 1;
};

/// The one texture that holds every sprite. It is painted at first use.
namespace EffectSprites {

/// Red is the hot core, green the shading and alpha the cover.
Texture& Atlas();
Box2 CellOf(EffectSprite sprite);

}  // namespace EffectSprites
}  // namespace Engine
