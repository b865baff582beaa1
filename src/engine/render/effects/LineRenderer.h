#pragma once

#include "engine/render/effects/Effect.h"

namespace Engine {

/// A band through a list of points: a beam, a chain, a warning. Its width ignores the object's scale.
class LineRenderer : public Effect {
public:
    LineRenderer() : Effect(EffectSprite::Orb) {}
    static void Describe(Fields<LineRenderer>& fields);

    int PointCount() const { return m_Points.Count(); }
    void SetPointCount(int count) { m_Points.resize(std::max(count, 0)); }
    Vec3 Point(int index) const { return m_Points[index]; }
    void SetPoint(int index, const Vec3& point) { m_Points[index] = point; }

    /// Otherwise the points are in the object's space.
    bool UsesWorldSpace() const { return m_WorldSpace; }
    void SetUsesWorldSpace(bool worldSpace) { m_WorldSpace = worldSpace; }

    float StartWidth() const { return m_Width.x; }
    float EndWidth() const { return m_Width.y; }
    void SetWidths(float start, float end) { m_Width = {start, end}; }

    const Color& StartColor() const { return m_StartColor; }
    const Color& EndColor() const { return m_EndColor; }
    void SetColors(const Color& start, const Color& end);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    void ReadColor(const Reader& reader) { SetColors(reader.As<Color>(), reader.As<Color>()); }
    Vec3 WorldPoint(const Vec3& point) const { return m_WorldSpace ? point : Owner().TransformPoint(point); }

    List<Vec3> m_Points{Vec3(), Vec3()};
    bool m_WorldSpace = true;

    /// At the start, and at the end.
    Vec2 m_Width{0.2f};
    Color m_StartColor;
    Color m_EndColor;

    /// Lies on the ground, just above its points, instead of facing the camera.
    bool m_Flat = false;
};

}  // namespace Engine
