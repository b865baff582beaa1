#pragma once

#include "engine/canvas/Anchor.h"
#include "engine/canvas/paint/Shape.h"
#include "engine/core/Assets.h"

namespace Engine {

/// What an Image shows; hold it as an Asset<Sprite>. Content writes one of
///
///   "icon:crossbow"          a white vector icon; "icon:crossbow|primary" gives it a tint
///   "UI/Art/Star.svg"        a vector picture of our own, which may also be given a tint
///   "UI/Shapes#Button"       a document that holds the fields below
///   {"picture": ..., ...}    the fields themselves
///
/// Nothing is turned into pixels before it is drawn or read.
class Sprite final : public Object {
public:
    static void Describe(Fields<Sprite>& fields);

    /// Throws ContentError.
    static Shared<Sprite> FromPath(std::string_view path);
    static Asset<Sprite> FromPixels(Bitmap pixels, const Insets& border = {}, float pixelsPerUnit = 100);

    /// Unless it was given one, that of its icon, file or entry.
    const std::string& Name() const { return m_Name; }

    /// Its native size, in pixels and in canvas units; and the same in world units.
    const Vec2& Size() const { return m_Size; }
    Vec2 WorldSize() const { return m_Size / m_PixelsPerUnit; }
    float PixelsPerUnit() const { return m_PixelsPerUnit; }

    /// The edges that do not stretch when it is sliced, in native pixels.
    const Insets& Border() const { return m_Border; }

    /// Multiplies the colour of whatever shows it.
    const Color& Tint() const { return m_Tint; }

    /// Shapes fill any box without stretching, and so need no slicing.
    bool IsShape() const { return m_Shape.has_value(); }

    /// At its native size and without its tint. Of a shape it gives the silhouette.
    Bitmap ReadPixels() const;

    void Paint(Painter& painter, const Box2& box, const Color& color) const;

    /// `borderScale` is the canvas units that a pixel of the border takes.
    void PaintSliced(Painter& painter, const Box2& box, const Color& color, float borderScale) const;

private:
    void ReadPicture(const Reader& reader);
    void LoadPicture(std::string_view source);
    bool HasPicture() const { return !m_VectorFile.empty() || !m_Pixels.pixels.empty(); }
    Bitmap Rasterise(Vec2i size) const;
    Gradient GradientOf(const Color& color) const;

    friend class SpriteAtlas;

    std::string m_Name;
    Vec2 m_Size{128};
    float m_PixelsPerUnit = 100;
    Insets m_Border;
    Color m_Tint;

    /// How much darker a picture gets towards its bottom.
    float m_Gradient = 0;

    // It is one of these three, or else a plain rectangle.
    std::optional<Shape> m_Shape;
    std::string m_VectorFile;
    Bitmap m_Pixels;
};

}  // namespace Engine
