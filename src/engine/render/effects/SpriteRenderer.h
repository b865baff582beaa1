#pragma once

#include "engine/render/effects/Effect.h"

namespace Engine {

/// One effect sprite at its object: a shot, a halo, a bar.
class SpriteRenderer : public Effect {
public:
    SpriteRenderer() : Effect(EffectSprite::Orb) {}
    static void Describe(Fields<SpriteRenderer>& fields);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }

    /// Width and length, before the object's scale.
    const Vec2& Size() const { return m_Size; }
    void SetSize(const Vec2& size) { m_Size = size; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    Vec2 WorldSize() const;

    Color m_Color;
    Vec2 m_Size{1};
    Facing m_Facing = Facing::Billboard;

    /// Turns a billboard, in degrees a second.
    float m_Spin = 0;
};

}  // namespace Engine
