/*
 * Sets off a blast at each contact, and one at the end if the flight has had none. m_Exploded
 * remembers the whole flight, while m_ExplodedNow covers a single call of Collide.
 */
#include "combat/projectiles/special/ProjectileExplosion.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileExplosion);

void ProjectileExplosion::Describe(Fields<ProjectileExplosion>& fields) {
    fields.Base<ProjectileBasic>();
    DescribeWarhead(fields);
    fields.Add("m_EnabledShockwave", &ProjectileExplosion::m_EnabledShockwave);
    fields.Add("m_FixedRadius", &ProjectileExplosion::m_FixedRadius);
    fields.Add("m_ReleaseWhenExploding", &ProjectileExplosion::m_ReleaseWhenExploding);
}

void ProjectileExplosion::Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) {
    ProjectileBasic::Init(std::move(settings), owner);
    m_Exploded = false;
}

void ProjectileExplosion::Collide(Vec3 contactPoint, Quat rotation, bool destruct) {
    // The contact may end the shot, and the end is a blast of its own: one contact, one blast.
    m_ExplodedNow = false;
    ProjectileBasic::Collide(contactPoint, rotation, destruct);
    if (!m_ExplodedNow) Explode();
}

void ProjectileExplosion::Release() {
    // A shot that has blasted at a contact ends without another one here.
    if (!m_Exploded) Explode();
    // Explode may already have released the shot, so it is released only if still active.
    if (Owner().IsActiveSelf()) ProjectileBasic::Release();
}

void ProjectileExplosion::Explode() {
    // Both are set before the blast and even if Arm yields nothing, so a Release that follows does
    // not try again.
    m_Exploded = m_ExplodedNow = true;
    constexpr float kHeight = 0.5f;
    if (const Ref<ExplosionController> explosion = Arm(*this, Owner().Position() + Math::kUp * kHeight))
        SetOff(*explosion, m_FixedRadius, m_EnabledShockwave);
    // Goes straight to the base class, past the override that calls Explode.
    if (m_ReleaseWhenExploding) ProjectileBasic::Release();
}

void ProjectileExplosion::OnValidate() {
    ProjectileBasic::OnValidate();
    ValidateWarhead();
}

}  // namespace BW::GamePlay
