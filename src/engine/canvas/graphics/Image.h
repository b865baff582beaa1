#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };

/// Where a filled image starts. Radial fills start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// Shows a sprite, or a plain rectangle when it has none.
class Image : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const Asset<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(Asset<Sprite> sprite) { m_Sprite = std::move(sprite); }

    ImageType GetImageType() const { return m_Type; }
    void SetImageType(ImageType type) { m_Type = type; }

    /// From 0 to 1. It shows only on a filled image.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount) { m_FillAmount = Math::Clamp01(amount); }
    void SetFillFrom(FillFrom from) { m_FillFrom = from; }

    /// Whether a picture keeps its proportions, in the middle of the rectangle. On by default.
    bool KeepsAspect() const { return m_KeepAspect; }
    void SetKeepAspect(bool keep) { m_KeepAspect = keep; }

    /// Makes the border of a sliced picture that many times thinner.
    float PixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float multiplier) { m_PixelsPerUnitMultiplier = multiplier; }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    std::optional<float> PreferredSize(Axis axis) const override;
    void Paint(Painter& painter) const override;

private:
    Box2 PictureBox() const;
    void PaintWhole(Painter& painter, const Box2& box) const;
    void PaintLinearFill(Painter& painter, const Box2& box) const;
    void PaintRadialFill(Painter& painter, const Box2& box) const;

    Asset<Sprite> m_Sprite;
    ImageType m_Type = ImageType::Simple;
    FillFrom m_FillFrom = FillFrom::Left;
    float m_FillAmount = 1;
    float m_PixelsPerUnitMultiplier = 1;
    bool m_KeepAspect = true;
};

}  // namespace Engine
