#pragma once

#include "engine/render/effects/ParticleSettings.h"

namespace Engine {

class EffectPass;

/// Emits and moves particles, late in each frame, so an effect may be placed and scaled after it is played.
/// Its settings are public members: `duration`, `loop`, `lifetime`, `rate`, `shape`, `box` and so on.
class ParticleSystem : public Effect, public ParticleSettings {
public:
    ParticleSystem() : Effect(EffectSprite::Glow) {}
    static void Describe(Fields<ParticleSystem>& fields);

    // These three also act on the systems below it.

    /// From the beginning.
    void Play();
    /// Lets the particles that are there live on.
    void Stop();
    void Clear();

    bool IsPlaying() const { return m_Playing; }
    int ParticleCount() const { return m_Particles.Count(); }

    /// A switch of its own, which Play and Stop leave alone.
    bool IsEmissionEnabled() const { return m_EmissionEnabled; }
    void SetEmissionEnabled(bool enabled) { m_EmissionEnabled = enabled; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float age, lifetime, size, rotation, spin, floor;
        /// The object's, when it was born into the world.
        float scale;
    };

    /// A particle as it looks now, in the world.
    struct Sample {
        Vec3 position;
        Color color;
        float size;
    };

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Step() override;

    void Restart();
    void Advance(float delta);
    void Move(float delta);
    void Emit(float delta);
    int BurstsBetween(float from, float to) const;
    void Spawn(const Vec3& offset);
    std::pair<Vec3, Vec3> PickPlaceAndDirection() const;
    void SubmitSprites(EffectPass& effects) const;
    Sample SampleOf(const Particle& particle, const Color& tint) const;
    float ObjectScale() const;

    bool m_EmissionEnabled = true;
    bool m_Playing = false;
    bool m_JustStarted = false;

    /// Since the beginning of this pass.
    float m_Time = 0;

    /// The fraction of a particle that the rates have earned so far.
    float m_Owed = 0;
    Vec3 m_LastPosition;
    List<Particle> m_Particles;
};

}  // namespace Engine
