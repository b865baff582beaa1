/*
 * Burns as a fixed jet whose colliders are switched by a timed routine. Validate gathers the
 * colliders and measures how far they reach, which is the range that Reach reports. Fire starts
 * the effect and the pulse, and Extinguish clears m_Burning, which ends the pulse loop.
 */
#include "combat/projectiles/held/FlameProjectile.h"

#include "combat/damage/Sides.h"
#include "engine/physics/Collider.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(FlameProjectile);

namespace {

constexpr float kPulse = 0.1f;

}  // namespace

void FlameProjectile::Describe(Fields<FlameProjectile>& fields) {
    fields.Base<FlameThrower>();
    fields.Add("mFx", &FlameProjectile::mFx);
    fields.Add("mColliders", &FlameProjectile::mColliders);
    fields.Add("mMaxFlameRange", &FlameProjectile::mMaxFlameRange);
}

void FlameProjectile::Validate(bool force) {
    if (!mFx) mFx = Owner().GetComponentInChildren<FX_ParticleComponent>();
    // A list that is already filled stays as it is and is not measured here; OnStart measures it
    // again.
    if (!force && !mColliders.empty()) return;
    mColliders = Owner().GetComponents<Collider>();
    for (const Ref<Collider>& collider : mColliders) collider->SetTrigger(true);
    MeasureRange();
}

void FlameProjectile::MeasureRange() {
    mMaxFlameRange = 0;
    for (const Ref<Collider>& collider : mColliders) {
        const Bounds bounds = collider->WorldBounds();
        // A collider centred 3 units away with a half depth of 1 reaches 4. The largest value
        // wins, and no colliders give 0.
        const float reach = glm::distance(bounds.center, Owner().Position()) + bounds.Extents().z;
        mMaxFlameRange = std::max(mMaxFlameRange, reach);
    }
}

void FlameProjectile::SetLayer(int layer, const std::string& tag) {
    FlameThrower::SetLayer(layer, tag);
    for (const Ref<Collider>& collider : mColliders) SetLayerAndTag(collider->Owner(), layer, tag);
}

void FlameProjectile::Fire(Ref<SceneObject> /*root*/) {
    if (m_Burning) return;
    if (mFx) mFx->Play(false);
    Ignite(IEPulse());
}

void FlameProjectile::Extinguish() {
    if (!m_Burning) return;
    if (mFx) mFx->Stop();
    m_Burning = false;
}

Routine FlameProjectile::IEPulse() {
    // Walks a copy, since Validate may replace the list while the routine waits. Three colliders
    // come on at 0, 0.1 and 0.2 seconds.
    for (const Ref<Collider>& collider : List<Ref<Collider>>(mColliders)) {
        collider->SetEnabled(true);
        co_await Seconds(kPulse);
    }
    // The odd ones blink, so that whoever stands in them is hit again.
    while (m_Burning) {
        SwitchColliders(true);
        co_await Seconds(kPulse);
        SwitchColliders(false);
    }
}

void FlameProjectile::SwitchColliders(bool oddOnes) {
    // Of four colliders, true leaves 1 and 3 on and 0 and 2 off; false does the reverse.
    for (int i = 0; i < mColliders.Count(); ++i) mColliders[i]->SetEnabled((i % 2 == 1) == oddOnes);
}

}  // namespace BW::GamePlay
