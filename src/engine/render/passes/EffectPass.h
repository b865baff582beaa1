#pragma once

#include "engine/render/effects/EffectLook.h"
#include "engine/render/gl/Bitmap.h"
#include "engine/render/passes/View.h"

namespace Engine {

class Drawable;

struct RibbonPoint {
    Vec3 position;
    float width;
    Color color;
};

/// Gathers the particles, sprites, trails and lines of one picture, and draws them in two goes: matte, then glowing.
class EffectPass {
public:
    explicit EffectPass(const View& view) : m_View(view) {}

    /// Starts the quads of one drawable; false when it is out of view.
    bool Begin(const Drawable& drawable, const EffectLook& look);

    /// `across` and `along` reach from the centre to the edges.
    void AddQuad(const Vec3& centre, const Vec3& across, const Vec3& along, const Color& color);

    /// Faces the camera, turned by `roll` degrees.
    void AddBillboard(const Vec3& centre, const Vec2& size, float roll, const Color& color);

    /// Lies along a direction, and turns about it to face the camera.
    void AddStreak(const Vec3& centre, const Vec2& size, const Vec3& direction, const Color& color);

    /// A band through the points, which shows the middle row of the sprite across its width.
    void AddRibbon(std::span<const RibbonPoint> points, bool flat);

    /// With `glowInAlpha` the picture's alpha is how much a pixel glows, and not how much it is covered.
    void Draw(bool glowInAlpha);

private:
    struct Vertex {
        Vec3 position;
        Vec2 uv;
        PackedColor color;
        uint8_t cover, core;
    };

    /// The quads of one drawable.
    struct Run {
        bool glows;
        int sortingOrder;
        float nearness;
        int id;
        size_t firstVertex, endVertex;
    };

    /// `point` runs from -1 to 1 over the sprite.
    void AddVertex(const Vec3& position, const Vec2& point, PackedColor color);

    const View& m_View;
    EffectLook m_Look;
    Box2 m_Cell;
    std::vector<Vertex> m_Vertices;
    std::vector<Run> m_Runs;
};

}  // namespace Engine
