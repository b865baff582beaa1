#pragma once

#include "engine/render/effects/Effect.h"
#include "engine/render/effects/Gradient.h"

namespace Engine {

/// A band that fades away behind its object. Disabling it clears it.
class TrailRenderer : public Effect {
public:
    TrailRenderer() : Effect(EffectSprite::Glow) {}
    static void Describe(Fields<TrailRenderer>& fields);

    /// For how many seconds a point lasts; at 0 there is no trail.
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }

    /// When off, what is there stays behind and fades.
    bool IsEmitting() const { return m_Emitting; }
    void SetEmitting(bool emitting);

    void Clear() { m_Points.clear(); }
    int PointCount() const { return m_Points.Count(); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    void OnDisable() override;
    void Step() override;
    void Fade();
    void Follow();

    // What each step reads comes first, next to what the drawables' step reads of it, so that a trail in flight
    // touches one block of memory or two rather than two or three; what only drawing reads follows.

    /// Oldest first. The last moves with the object until it is far enough from the one before.
    List<Point> m_Points;
    float m_Duration = 0.2f;

    /// The distance between points.
    float m_Spacing = 0.4f;
    bool m_Emitting = true;

    /// At the head, and at the tail.
    Vec2 m_Width{0.3f, 0};
    Color m_Color;
    Gradient m_ColorOverLife;
    bool m_Flat = false;
};

}  // namespace Engine
