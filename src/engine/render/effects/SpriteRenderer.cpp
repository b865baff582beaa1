/*
 * Draws a single sprite as a camera-facing billboard, a streak along the object's forward axis or
 * a fixed quad, depending on its facing. Bounds and drawing both take their size from WorldSize,
 * so they agree on the scale.
 */
#include "engine/render/effects/SpriteRenderer.h"

#include "engine/render/passes/DrawList.h"

namespace Engine {

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Base<Effect>();
    fields.Add("color", &SpriteRenderer::m_Color);
    fields.Add("size", &SpriteRenderer::m_Size);
    fields.Add("facing", &SpriteRenderer::m_Facing);
    fields.Add("spin", &SpriteRenderer::m_Spin);
}

Bounds SpriteRenderer::WorldBounds() const {
    // The diagonal covers the sprite however it is turned about its centre: a size of 3 by 4 gives
    // 5.
    return {Owner().Position(), Vec3(glm::length(WorldSize()))};
}

void SpriteRenderer::Submit(DrawList& list) const {
    if (!list.effects.Begin(*this, Look())) return;

    const SceneObject& owner = Owner();
    const Vec2 size = WorldSize();
    const Color color = m_Color * Tint();
    if (m_Facing == Facing::Billboard) {
        list.effects.AddBillboard(owner.Position(), size, m_Spin * Time::Elapsed(), color);
    } else if (m_Facing == Facing::Stretched) {
        list.effects.AddStreak(owner.Position(), size, owner.Forward(), color);
    } else {
        const Vec3 along = m_Facing == Facing::Flat ? owner.Forward() : owner.Up();
        list.effects.AddQuad(owner.Position(), owner.Right() * (size.x / 2), along * (size.y / 2), color);
    }
}

Vec2 SpriteRenderer::WorldSize() const {
    const Vec3 scale = Owner().WorldScale();
    // These two facings lay the sprite's length along the object's forward axis, so its z scale
    // applies instead of y.
    const bool alongZ = m_Facing == Facing::Flat || m_Facing == Facing::Stretched;
    return m_Size * Vec2(scale.x, alongZ ? scale.z : scale.y);
}

}  // namespace Engine
