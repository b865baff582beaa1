/*
 * Hands the trigger and collision contacts of one flame to the thrower given in Init, and drops
 * them while there is none.
 */
#include "combat/projectiles/held/FlameCollider.h"

#include "combat/projectiles/ProjectileBase.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(FlameCollider);

void FlameCollider::OnTriggerEnter(Collider& other) {
    if (mProjectileController) mProjectileController->OnTriggerEnter(other);
}

void FlameCollider::OnCollisionEnter(const Collision& collision) {
    if (mProjectileController) mProjectileController->OnCollisionEnter(collision);
}

}  // namespace BW::GamePlay
