/*
 * Hands touches on to its two actions, and drops them while the component is disabled.
 */
#include "characters/sensors/CollisionSender.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(CollisionSender);

void CollisionSender::OnTriggerEnter(Collider& other) {
    if (IsEnabled()) onTriggerEnter(other);
}

void CollisionSender::OnCollisionEnter(const Collision& collision) {
    if (IsEnabled()) onCollisionEnter(collision);
}

}  // namespace BW::GamePlay
