/*
 * Splits the projectile at its final position when the countdown runs out, or when a contact or
 * release asks for it.
 */
#include "combat/projectiles/hybrid/ProjectileHitDivided.h"

#include "combat/projectiles/hybrid/ProjectileHybrid.h"

namespace BW::GamePlay {

void ProjectileHitDivided::Describe(Fields<ProjectileHitDivided>& fields) {
    fields.Add("m_Enabled", &ProjectileHitDivided::m_Enabled);
    fields.Add("projectileBody", &ProjectileHitDivided::projectileBody);
    DescribeDivider(fields);
    fields.Add("m_DividedInCollider", &ProjectileHitDivided::m_DividedInCollider);
}

void ProjectileHitDivided::Enable(bool enabled) {
    m_Enabled = enabled;
    // Without main only the flag changes, and the body is picked when the projectile next asks
    // GetCurrentBody.
    if (enabled && main) main->ChangeBody(projectileBody);
}

void ProjectileHitDivided::Update() {
    if (m_Enabled && CountDown()) Divide();
}

void ProjectileHitDivided::Divide() {
    DivideAt(*main, main->FinalPosition());
}

}  // namespace BW::GamePlay
