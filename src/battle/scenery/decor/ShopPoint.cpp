/*
 * Marks a place with an effect borrowed from PoolsManager and gives it a trigger box. Spawning
 * anew, closing and disabling all pass through ReleaseMarker, so a marker is handed back before
 * its reference is lost.
 */
#include "battle/scenery/decor/ShopPoint.h"

#include "battle/hub/PoolsManager.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/BoxCollider.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {
namespace {

constexpr float kMarkerHeight = 1;
const Vec3 kTriggerSize{1.5f, 10, 1.5f};

}  // namespace

REGISTER_COMPONENT(ShopPoint);

void ShopPoint::Describe(Fields<ShopPoint>& fields) {
    fields.Add("mFx", &ShopPoint::mFx);
}

void ShopPoint::Open() {
    Owner().SetActive(true);
}

void ShopPoint::Close() {
    ReleaseMarker();
    Owner().SetActive(false);
}

void ShopPoint::SpawnWayPointFX(Ref<FX_ParticleComponent> prefab) {
    ReleaseMarker();
    mFx = PoolsManager::Instance()->SpawnFX(prefab, Owner().Position() + Math::kUp * kMarkerHeight);
}

void ShopPoint::BuildColliders() {
    const Ref<BoxCollider> trigger = Owner().GetOrAddComponent<BoxCollider>();
    trigger->SetSize(kTriggerSize);
    // Raised by half its height, so the box reaches from the object's origin to 10 units above it.
    trigger->SetCenter({0, kTriggerSize.y / 2, 0});
    trigger->SetTrigger(true);
    Owner().SetLayer(GameSettings::LayerBoundary());
}

void ShopPoint::OnDisable() {
    ReleaseMarker();
}

void ShopPoint::ReleaseMarker() {
    const Ref<PoolsManager> pools = PoolsManager::Instance();
    if (mFx && pools) pools->ReleaseFX(mFx);
    // Cleared even without a pool, so a second release, as when Close also disables the object,
    // does nothing.
    mFx = nullptr;
}

}  // namespace BW::GamePlay
