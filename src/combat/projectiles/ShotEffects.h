#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class TrailRenderer;
}

namespace Orvik::Components {
class FX_ParticleComponent;
}

/// What a shot shows as it starts and ends. Each of these does nothing without its template or trail.
namespace BW::GamePlay::ShotEffects {

/// The rotation that faces back along the shot's way.
Quat AgainstFlight(const SceneObject& shot);

void ShowMuzzleFlash(Ref<FX_ParticleComponent> prefab, const SceneObject& shot);
void ShowImpact(Ref<FX_ParticleComponent> prefab, Vec3 position, Quat rotation);

/// Either way, what there was of the trail vanishes.
void SwitchTrail(Ref<TrailRenderer> trail, bool on);

}  // namespace BW::GamePlay::ShotEffects
