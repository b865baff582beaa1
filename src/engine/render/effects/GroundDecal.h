#pragma once

#include "engine/render/Drawable.h"

namespace Engine {

/// A disc, ring or bar in its object's x-z plane: a warning, a range, a blob shadow. It follows the object's scale,
/// but its outline keeps its width.
class GroundDecal : public Drawable {
public:
    enum class Shape {
        Disc,  ///< Around the object.
        Bar,   ///< From the object, along its forward axis.
    };

    /// How far above the ground things are drawn that lie on it.
    static constexpr float kLift = 0.04f;

    static void Describe(Fields<GroundDecal>& fields);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    /// Width and length; a disc's diameter twice.
    const Vec2& Size() const { return m_Size; }
    void SetSize(const Vec2& size) { m_Size = size; }

    /// How much of it is filled more strongly, from 0 to 1: a disc from its centre, a bar from its near end.
    void SetProgress(float progress) { m_Progress = progress; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    Vec2 WorldSize() const;

    Shape m_Shape = Shape::Disc;
    Color m_Color;
    Vec2 m_Size{2};

    /// The opacity of the inside; at 0 only the outline shows.
    float m_Fill = 0.3f;
    float m_Outline = 0.12f;

    /// The share of its half width over which the edge fades.
    float m_Softness = 0;
    float m_Progress = 0;

    /// Breaks a disc's outline into that many dashes.
    int m_Dashes = 0;
};

}  // namespace Engine
