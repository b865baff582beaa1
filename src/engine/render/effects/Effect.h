#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/effects/EffectLook.h"

namespace Engine {

/// How a sprite or a particle is turned.
enum class Facing {
    Billboard,  ///< Towards the camera.
    Stretched,  ///< Along its forward axis or its motion, and otherwise towards the camera.
    Flat,       ///< In the object's x-z plane, as on the ground.
    Upright,    ///< In the object's x-y plane.
};

/// A drawable made of tinted effect sprites, without light or shadow.
class Effect : public Drawable {
public:
    static void Describe(Fields<Effect>& fields) {
        fields.Base<Drawable>();
        fields.Add("sprite", &Effect::m_Sprite);
        fields.Add("blend", &Effect::m_Blend);
        fields.Add("core", &Effect::m_Core);
    }

    EffectLook Look() const { return {m_Sprite, m_Blend, m_Core}; }

protected:
    explicit Effect(EffectSprite sprite) : m_Sprite(sprite) {}

private:
    EffectSprite m_Sprite;
    EffectBlend m_Blend = EffectBlend::Glow;
    float m_Core = 1;
};

}  // namespace Engine
