#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace Engine {

/// Sparks, stars and confetti that start anywhere in its rectangle, on unscaled time. A Vec2 here is a range from
/// which each particle draws its own value.
class CanvasParticles final : public Graphic {
public:
    static void Describe(Fields<CanvasParticles>& fields);

    /// Throws out the burst, and goes on at its rate until it is stopped.
    void Play();

    /// Lets the particles that are under way finish.
    void Stop() { m_Emitting = false; }

    bool IsAlive() const { return m_Emitting || !m_Particles.empty(); }

    void Paint(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float lifetime;
        Color color;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Emit();

    Asset<Sprite> m_Sprite;

    /// Each particle takes one of them.
    List<Color> m_Colors;
    bool m_PlayOnEnable = true;
    int m_Burst = 12;

    /// Particles a second.
    float m_Rate = 0;
    Vec2 m_Lifetime{0.5f, 0.9f};
    Vec2 m_Speed{200, 600};

    /// Degrees, counter-clockwise from the right.
    Vec2 m_Direction{0, 360};
    Vec2 m_ParticleSize{30, 60};
    Vec2 m_Spin{-180, 180};
    float m_Gravity = 0;

    /// The rate at which the air takes their speed, for each second.
    float m_Drag = 3;

    List<Particle> m_Particles;
    float m_Owed = 0;
    bool m_Emitting = false;
};

}  // namespace Engine
