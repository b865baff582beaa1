/*
 * Emits particles inside its rectangle, moves them and paints them. Play throws the burst and
 * starts the steady flow; OnUpdate emits what the rate owes, moves and ages each particle, and
 * removes those whose life is over. Paint works out the scale from age alone, so nothing about
 * growth is stored. Disabling stops the flow and drops all the particles.
 */
#include "engine/canvas/graphics/CanvasParticles.h"

#include "engine/math/Random.h"

namespace Engine {

REGISTER_COMPONENT(CanvasParticles);

namespace {

/// Shares of a particle's life: it grows in the first, and shrinks away in the last.
constexpr float kGrowing = 0.12f;
constexpr float kShrinking = 0.45f;

float Draw(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

}  // namespace

void CanvasParticles::Describe(Fields<CanvasParticles>& fields) {
    fields.Base<Graphic>();
    fields.Add("sprite", &CanvasParticles::m_Sprite);
    fields.Add("colors", &CanvasParticles::m_Colors);
    fields.Add("playOnEnable", &CanvasParticles::m_PlayOnEnable);
    fields.Add("burst", &CanvasParticles::m_Burst);
    fields.Add("rate", &CanvasParticles::m_Rate);
    fields.Add("lifetime", &CanvasParticles::m_Lifetime);
    fields.Add("speed", &CanvasParticles::m_Speed);
    fields.Add("direction", &CanvasParticles::m_Direction);
    fields.Add("particleSize", &CanvasParticles::m_ParticleSize);
    fields.Add("spin", &CanvasParticles::m_Spin);
    fields.Add("gravity", &CanvasParticles::m_Gravity);
    fields.Add("drag", &CanvasParticles::m_Drag);
}

void CanvasParticles::Play() {
    // At a rate of 0 only the burst appears, and IsAlive turns false once its last particle is
    // gone.
    m_Emitting = m_Rate > 0;
    for (int i = 0; i < m_Burst; ++i) Emit();
}

void CanvasParticles::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void CanvasParticles::OnDisable() {
    Stop();
    m_Particles.clear();
}

void CanvasParticles::OnUpdate() {
    // A long stall counts as one step of limited length, so it can neither release a flood of
    // particles nor fling them far.
    const float seconds = std::min(Time::UnscaledDelta(), Time::kLongestDelta);
    if (m_Emitting) {
        // The fraction left over waits in m_Owed. At a rate of 50 and steps of 0.016 s, the first
        // step owes 0.8 and emits none; the second owes 1.6, emits one and keeps 0.6.
        for (m_Owed += m_Rate * seconds; m_Owed >= 1; --m_Owed) Emit();
    }
    for (Particle& particle : m_Particles) {
        // The exponential takes the same share of speed however the time is cut into steps: at a
        // drag of 3, about 5% is left after a second. Positive gravity pulls down.
        particle.velocity = particle.velocity * std::exp(-m_Drag * seconds) - Vec2(0, m_Gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    m_Particles.RemoveIf([](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void CanvasParticles::Emit() {
    const Box2 box = Rect().LocalBox();
    const float heading = Draw(m_Direction) * Math::kDegToRad;
    m_Particles.push_back({
        .position = {Draw({box.min.x, box.max.x}), Draw({box.min.y, box.max.y})},
        .velocity = Vec2(std::cos(heading), std::sin(heading)) * Draw(m_Speed),
        .size = Draw(m_ParticleSize),
        .angle = m_Spin == Vec2() ? 0 : Draw({0, 360}),
        .spin = Draw(m_Spin),
        .lifetime = Draw(m_Lifetime),
        .color = m_Colors.empty() ? Color::White() : m_Colors[Random::Cosmetic().Range(0, m_Colors.Count())],
    });
}

void CanvasParticles::Paint(Painter& painter) const {
    // All are drawn at the largest size and scaled, so that they share one picture in the atlas.
    const Box2 box{Vec2(-m_ParticleSize.y / 2), Vec2(m_ParticleSize.y / 2)};
    const Painter::State rest = painter.CurrentState();
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        // The lower of two ramps rules: a life of 0.06 gives 0.5 while growing, 0.5 is past both
        // ramps and is clamped to 1, and 0.775 gives 0.5 while shrinking.
        const float scale = Math::Clamp01(std::min(life / kGrowing, (1 - life) / kShrinking));
        Painter::State state = rest;
        state.projection =
            rest.projection.Moved(particle.position, particle.angle, scale * particle.size / box.Size().x);
        painter.SetState(state);
        const Color color = particle.color * GetColor();
        m_Sprite ? m_Sprite->Paint(painter, box, color) : painter.DrawRect(box, color);
    }
}

}  // namespace Engine
