/*
 * Simulates particles and turns each living one into a sprite or a mesh copy for drawing. A step
 * first moves the particles that exist, then emits new ones from the time and distance that have
 * passed. Restart only resets the clock and raises m_JustStarted, and the next Step takes the
 * starting position and prewarms. Local-space particles are kept unscaled in the object's space
 * until SampleOf places them for drawing, while world-space ones take on the object's position,
 * rotation and scale once, in Spawn.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/math/Random.h"
#include "engine/render/effects/GroundDecal.h"
#include "engine/render/passes/DrawList.h"

namespace Engine {
namespace {

// Prewarming covers the longest lifetime in this many equal steps: a lifetime.max of 2 seconds
// gives steps of 0.1 seconds.
constexpr int kPrewarmSteps = 20;

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Base<Effect>();
    fields.Add("emit", &ParticleSystem::m_EmissionEnabled);
    fields.Add("duration", &ParticleSystem::duration);
    fields.Add("loop", &ParticleSystem::loop);
    fields.Add("playOnEnable", &ParticleSystem::playOnEnable);
    fields.Add("prewarm", &ParticleSystem::prewarm);
    fields.Add("unscaledTime", &ParticleSystem::unscaledTime);
    fields.Add("localSpace", &ParticleSystem::localSpace);
    fields.Add("maxParticles", &ParticleSystem::maxParticles);
    fields.Add("count", &ParticleSystem::count);
    fields.Add("rate", &ParticleSystem::rate);
    fields.Add("rateOverDistance", &ParticleSystem::rateOverDistance);
    fields.Add("bursts", &ParticleSystem::bursts);
    fields.Add("shape", &ParticleSystem::shape);
    fields.Add("radius", &ParticleSystem::radius);
    fields.Add("onEdge", &ParticleSystem::onEdge);
    fields.Add("angle", &ParticleSystem::angle);
    fields.Add("box", &ParticleSystem::box);
    fields.Add("lifetime", &ParticleSystem::lifetime);
    fields.Add("speed", &ParticleSystem::speed);
    fields.Add("size", &ParticleSystem::size);
    fields.Add("rotation", &ParticleSystem::rotation);
    fields.Add("spin", &ParticleSystem::spin);
    fields.Add("color", &ParticleSystem::color);
    fields.Add("colorOverLife", &ParticleSystem::colorOverLife);
    fields.Add("sizeOverLife", &ParticleSystem::sizeOverLife);
    fields.Add("velocity", &ParticleSystem::velocity);
    fields.Add("gravity", &ParticleSystem::gravity);
    fields.Add("drag", &ParticleSystem::drag);
    fields.Add("floor", &ParticleSystem::floor);
    fields.Add("bounce", &ParticleSystem::bounce);
    fields.Add("facing", &ParticleSystem::facing);
    fields.Add("stretch", &ParticleSystem::stretch);
    fields.Add("mesh", &ParticleSystem::mesh);
}

void ParticleSystem::Play() {
    Owner().VisitComponentsInChildren<ParticleSystem>([](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop() {
    Owner().VisitComponentsInChildren<ParticleSystem>([](ParticleSystem& system) { system.m_Playing = false; });
}

void ParticleSystem::Clear() {
    Owner().VisitComponentsInChildren<ParticleSystem>([](ParticleSystem& system) { system.m_Particles.clear(); });
}

Bounds ParticleSystem::WorldBounds() const {
    // Without particles the bounds shrink to a point at the object, which also keeps
    // m_Particles[0] below from being read.
    if (m_Particles.empty()) return {Owner().Position(), {}};
    Vec3 min = m_Particles[0].position, max = min;
    float largest = 0;
    for (const Particle& particle : m_Particles) {
        min = glm::min(min, particle.position);
        max = glm::max(max, particle.position);
        largest = std::max(largest, particle.size);
    }
    // Twice the size leaves room for growth and stretching.
    const Bounds bounds = Bounds::FromCorners(min - largest * 2, max + largest * 2);
    // Local-space positions were gathered in the object's space, so the box is moved into the
    // world as a whole.
    return localSpace ? bounds.Transformed(Owner().WorldMatrix()) : bounds;
}

void ParticleSystem::Submit(DrawList& list) const {
    if (!mesh) return SubmitSprites(list.effects);

    const Color tint = Tint();
    MeshLook look{
        .material = SharedMaterial().get(), .layer = Owner().Layer(), .castsShadows = false, .receivesShadows = false};
    for (const Particle& particle : m_Particles) {
        const Sample sample = SampleOf(particle, tint);
        // One angle drives all three axes at different rates, so a rotation of 100 degrees becomes
        // 100, 70 and 30.
        const Quat tumble = Math::FromEuler(Vec3(1, 0.7f, 0.3f) * particle.rotation);
        look.tint = PackedColor::From(sample.color);
        list.meshes.Add(*mesh, Math::Compose(sample.position, tumble, Vec3(sample.size)), look);
    }
}

void ParticleSystem::SubmitSprites(EffectPass& effects) const {
    if (m_Particles.empty() || !effects.Begin(*this, Look())) return;

    const Color tint = Tint();
    const Quat turn = Owner().Rotation();
    for (const Particle& particle : m_Particles) {
        const auto [position, shown, width] = SampleOf(particle, tint);
        if (facing == Facing::Billboard) {
            effects.AddBillboard(position, Vec2(width), particle.rotation, shown);
        } else if (facing == Facing::Stretched) {
            // A local velocity is still unturned and unscaled, so it gets both here; otherwise the
            // streak would point and stretch as if the object had no pose. At width 0.2, speed 10
            // and stretch 0.05 the streak is 0.2 + 0.5 = 0.7 long.
            const Vec3 motion = localSpace ? turn * particle.velocity * ObjectScale() : particle.velocity;
            effects.AddStreak(position, {width, width + glm::length(motion) * stretch}, motion, shown);
        } else {
            const bool flat = facing == Facing::Flat;
            const Quat pose = turn * Math::AngleAxis(particle.rotation, flat ? Math::kUp : Math::kForward);
            effects.AddQuad(position + Vec3(0, flat ? GroundDecal::kLift : 0, 0), pose * Math::kRight * (width / 2),
                            pose * (flat ? Math::kForward : Math::kUp) * (width / 2), shown);
        }
    }
}

void ParticleSystem::OnValidate() {
    // SampleOf divides by the lifetime, and Emit's loop uses up a step pass by pass, so neither
    // may be zero.
    if (duration <= 0 || lifetime.min <= 0) throw ContentError("duration and lifetime must be above zero");
}

void ParticleSystem::OnEnable() {
    Effect::OnEnable();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Effect::OnDisable();
    m_Playing = false;
    m_Particles.clear();
}

void ParticleSystem::Step() {
    if (m_JustStarted) {
        m_JustStarted = false;
        // Taken here and not in Restart, so that moving the object between Play and the first step
        // does not count as distance travelled and earn particles.
        m_LastPosition = Owner().Position();
        if (prewarm && loop) {
            for (int i = 0; i < kPrewarmSteps; ++i) Advance(lifetime.max / kPrewarmSteps);
        }
    }
    // The cap keeps a long stall from passing as one huge step in unscaled time.
    const float delta = unscaledTime ? std::min(Time::UnscaledDelta(), Time::kLongestDelta) : Time::Delta();
    if (delta > 0) Advance(delta);
}

void ParticleSystem::Restart() {
    m_Playing = true;
    m_JustStarted = true;
    m_Time = 0;
    m_Owed = 0;
}

void ParticleSystem::Advance(float delta) {
    // Moving comes before emitting, so new particles are first drawn where they were born, at age
    // 0.
    if (!m_Particles.empty()) Move(delta);
    // The settings are public and can change after OnValidate. With a duration of 0 a looping Emit
    // would never use up its step, and so never return.
    if (m_Playing && duration > 0) Emit(delta);
}

void ParticleSystem::Move(float delta) {
    // Exponential decay makes the loss independent of the step length: two steps of 0.1 seconds
    // keep the same share as one of 0.2.
    const float kept = std::exp(-drag * delta);
    for (Particle& particle : m_Particles) {
        particle.age += delta;
        particle.velocity *= kept;
        particle.velocity.y -= gravity * particle.scale * delta;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
        // Only a falling particle bounces, so one that is below the floor but already rising is
        // left to climb out. With a bounce of 0.45, a fall at 10 becomes a rise at 4.5, and
        // sideways speed and spin shrink by the same share.
        if (floor && particle.position.y < particle.floor && particle.velocity.y < 0) {
            particle.position.y = particle.floor;
            particle.velocity *= Vec3(bounce, -bounce, bounce);
            particle.spin *= bounce;
        }
    }
    m_Particles.RemoveIf([](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::Emit(float delta) {
    const Vec3 moved = Owner().Position() - m_LastPosition;
    m_LastPosition = Owner().Position();
    m_Owed += rateOverDistance * glm::length(moved);

    int sudden = 0;
    // Cuts the step wherever a pass ends. With a duration of 1, a clock at 0.9 and a step of 0.3,
    // a loop covers 0.9 to 1 and then 0 to 0.2, so the new pass fires its opening count and early
    // bursts in the same step. Without looping, the first cut ends play and the remaining 0.2
    // earns nothing.
    for (float left = delta; left > 0 && m_Playing;) {
        const bool endsPass = m_Time + left >= duration;
        const float end = endsPass ? duration : m_Time + left;
        sudden += BurstsBetween(m_Time, end);
        m_Owed += rate.Pick() * (end - m_Time);
        left = endsPass ? left - (end - m_Time) : 0;
        m_Time = endsPass ? 0 : end;
        m_Playing = loop || !endsPass;
    }
    const int steady = std::min(Math::FloorToInt(m_Owed), maxParticles);
    // Just the fraction is carried over: 2.75 owed spawns 2 and keeps 0.75. Whatever maxParticles
    // cut off is dropped, not saved for later.
    m_Owed -= std::floor(m_Owed);
    // Checked after the accounting, so the clock runs on while emission is off and switching it on
    // again releases no backlog.
    if (!m_EmissionEnabled) return;

    // Bursts appear at the object itself. Of four steady particles, the first does too, and the
    // others lie a quarter, a half and three quarters of the way back.
    for (int i = 0; i < std::min(sudden, maxParticles); ++i) Spawn({});
    // Spread along the way that it came, so that a fast object leaves an even wake.
    for (int i = 0; i < steady; ++i) Spawn(moved * (-float(i) / float(steady)));
}

int ParticleSystem::BurstsBetween(float from, float to) const {
    int total = from == 0 ? Math::RoundToInt(count.Pick()) : 0;
    for (const Burst& burst : bursts) {
        // The range includes its start but not its end, so a burst on the border between two steps
        // fires once, in the later one.
        if (burst.time >= from && burst.time < to) total += Math::RoundToInt(burst.count.Pick());
    }
    return total;
}

void ParticleSystem::Spawn(const Vec3& offset) {
    // When the system is full the newcomer is dropped; no living particle makes way for it.
    if (m_Particles.Count() >= maxParticles) return;

    const auto [place, direction] = PickPlaceAndDirection();
    Particle particle{.position = place,
                      .velocity = direction * speed.Pick() + velocity,
                      .color = color.Evaluate(Random::Cosmetic().Value()),
                      .age = 0,
                      .lifetime = lifetime.Pick(),
                      .size = size.Pick(),
                      .rotation = rotation.Pick(),
                      .spin = spin.Pick(),
                      .floor = floor.value_or(0),
                      .scale = 1};
    // From here on a world-space particle no longer depends on the object. The floor gets the
    // object's height but not its scale, and the wake offset applies only here, as it is measured
    // in the world.
    if (!localSpace) {
        particle.scale = ObjectScale();
        particle.position = Owner().TransformPoint(place) + offset;
        particle.velocity = Owner().Rotation() * particle.velocity * particle.scale;
        particle.size *= particle.scale;
        particle.floor += Owner().Position().y;
    }
    m_Particles.push_back(particle);
}

std::pair<Vec3, Vec3> ParticleSystem::PickPlaceAndDirection() const {
    RandomStream& random = Random::Cosmetic();
    // The square root spreads points evenly over a disc's area; a plain random share would crowd
    // the centre. A draw of 0.25 lands at half the radius.
    const float reach = onEdge ? 1 : std::sqrt(random.Value());
    const Vec3 around = Math::DirectionOfYaw(random.Range(0.0f, 360.0f));
    switch (shape) {
        case EmitterShape::Circle: {
            const float rise = random.Range(0.0f, angle) * Math::kDegToRad;
            return {around * reach * radius, around * std::cos(rise) + Math::kUp * std::sin(rise)};
        }
        case EmitterShape::Cone: {
            // Stands the circle up in the x-y plane, across the cone's axis. As the tilt uses the
            // same reach, a particle from the centre flies straight ahead and one from the rim
            // leans by the full angle.
            const Vec3 aside(around.x, around.z, 0);
            const float tilt = reach * angle * Math::kDegToRad;
            return {aside * reach * radius, Math::kForward * std::cos(tilt) + aside * std::sin(tilt)};
        }
        case EmitterShape::Box: return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * box, Math::kUp};
        default: {
            Vec3 out = random.OnUnitSphere();
            // Folds the lower half of the sphere upwards, so no draw is wasted.
            if (shape == EmitterShape::Hemisphere) out.y = std::abs(out.y);
            return {out * reach * radius, out};
        }
    }
}

ParticleSystem::Sample ParticleSystem::SampleOf(const Particle& particle, const Color& tint) const {
    // Stays below 1, because Move removes a particle once its age reaches its lifetime.
    const float t = particle.age / particle.lifetime;
    const float growth = sizeOverLife.IsEmpty() ? 1 : std::max(sizeOverLife.Evaluate(t), 0.0f);
    return {localSpace ? Owner().TransformPoint(particle.position) : particle.position,
            particle.color * colorOverLife.Evaluate(t) * tint,
            particle.size * growth * (localSpace ? ObjectScale() : 1)};
}

float ParticleSystem::ObjectScale() const {
    // The x scale stands for all axes, and its sign is dropped so that a mirrored object does not
    // give negative sizes.
    return std::abs(Owner().WorldScale().x);
}

}  // namespace Engine
