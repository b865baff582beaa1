#pragma once

#include "battle/hub/PoolsManager.h"
#include "combat/explosions/ExplosionController.h"
#include "combat/projectiles/ProjectileBase.h"
#include "combat/traps/TrapController.h"
#include "data/settings/GameSettings.h"
#include "engine/scene/Scenes.h"

namespace BW {

/// The names of what the hero's side still has out: shots, blasts and fields, turrets and mines. Empty once each has
/// ended and gone back to its pool.
inline std::string HerosLeftovers() {
    std::string names;
    const auto note = [&names](const SceneObject& object) { names += object.Name() + " "; };
    const PoolsManager& pools = *PoolsManager::Instance();
    for (const Ref<ProjectileBase>& shot : pools.GetProjectiles()) {
        if (shot && shot->IsHeroShot()) note(shot->Owner());
    }
    for (const Ref<TrapController>& trap : pools.GetActiveTraps()) {
        if (trap && trap->Owner().Layer() == GameSettings::LayerPlayerWeapon()) note(trap->Owner());
    }
    for (const Ref<ExplosionController>& blast : Scenes::FindAll<ExplosionController>()) {
        if (blast->Owner().Layer() == GameSettings::LayerPlayerWeapon()) note(blast->Owner());
    }
    return names;
}

}  // namespace BW
