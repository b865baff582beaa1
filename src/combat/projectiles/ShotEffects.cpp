#include "combat/projectiles/ShotEffects.h"

#include "battle/hub/PoolsManager.h"
#include "engine/render/effects/TrailRenderer.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay::ShotEffects {

namespace {

using Pool = PoolsContainer<FX_ParticleComponent> PoolsManager::*;

/// Plays it once; when it ends it goes back to the pool that it came from.
void PlayFrom(Pool pool, Ref<FX_ParticleComponent> prefab, Vec3 position, Quat rotation) {
    const Ref<PoolsManager> pools = PoolsManager::Instance();
    if (!prefab || !pools) return;
    const Ref<FX_ParticleComponent> effect = ((*pools).*pool).Spawn(prefab, position);
    if (!effect) return;
    effect->Owner().SetRotation(rotation);
    // These pools' effects are told nothing else, so each keeps the callback that it was first given.
    if (!effect->onHidden) {
        effect->onHidden = Bind(pools, [pools, pool, effect] {
            if (effect) ((*pools).*pool).Release(effect);
        });
    }
    effect->Play(true);
}

}  // namespace

Quat AgainstFlight(const SceneObject& shot) {
    return Math::LookRotation(-shot.Forward());
}

void ShowMuzzleFlash(Ref<FX_ParticleComponent> prefab, const SceneObject& shot) {
    PlayFrom(&PoolsManager::muzzleFlashFXsPools, prefab, shot.Position(), AgainstFlight(shot));
}

void ShowImpact(Ref<FX_ParticleComponent> prefab, Vec3 position, Quat rotation) {
    PlayFrom(&PoolsManager::impactFXsPools, prefab, position, rotation);
}

void SwitchTrail(Ref<TrailRenderer> trail, bool on) {
    if (!trail) return;
    trail->Clear();
    trail->SetEmitting(on);
}

}  // namespace BW::GamePlay::ShotEffects
