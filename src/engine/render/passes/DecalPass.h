#pragma once

#include "engine/render/gl/Bitmap.h"
#include "engine/render/passes/View.h"

namespace Engine {

/// Gathers the ground decals of one picture into one draw.
class DecalPass {
public:
    /// A rounded rectangle, in world units. The shader "Decal" reads the members from `half` on.
    struct Decal {
        Vec3 centre;
        Quat rotation;
        /// Lower ones are drawn first.
        std::pair<int, int> order;

        Vec2 half;
        float cornerRadius, outline;
        float fill, softness, progress, dashes;
        PackedColor color;
    };

    explicit DecalPass(const View& view) : m_View(view) {}

    void Add(const Decal& decal) { m_Decals.push_back(decal); }
    void Draw(bool glowInAlpha);

private:
    const View& m_View;
    std::vector<Decal> m_Decals;
};

}  // namespace Engine
