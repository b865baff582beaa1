/*
 * Gives a worn damager its collider and puts it on its owner's side; the contacts themselves are
 * handled by the base class.
 */
#include "combat/damage/DamagerComponent.h"

#include "combat/damage/Sides.h"
#include "engine/physics/Collider.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(DamagerComponent);

void DamagerComponent::Describe(Fields<DamagerComponent>& fields) {
    fields.Add("mCollider", &DamagerComponent::mCollider);
}

void DamagerComponent::OnValidate() {
    if (!mCollider) mCollider = GetComponent<Collider>();
}

void DamagerComponent::SetLayer(int layer, const std::string& tag) {
    SetLayerAndTag(Owner(), layer, tag);
    // The collider may sit on another object, whose layer counts for contacts too.
    SetLayerAndTag(mCollider->Owner(), layer, tag);
}

}  // namespace BW::GamePlay
