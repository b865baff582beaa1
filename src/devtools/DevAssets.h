#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// Lists of templates for editing tools to choose from. The game never loads it.
struct DevAssets {
    static void Describe(Fields<DevAssets>& fields) {
        fields.Add("projectiles", &DevAssets::projectiles);
        fields.Add("explosions", &DevAssets::explosions);
        fields.Add("explosionEffects", &DevAssets::explosionEffects);
    }

    static constexpr const char* FilePath = "Assets/Game/Editor/DevAssets.asset";

    /// Empty unless a tool sets it.
    static Asset<DevAssets>& Instance() { return PerRun<Asset<DevAssets>>(); }

    List<Ref<SceneObject>> projectiles;
    List<Ref<SceneObject>> explosions;
    List<Ref<SceneObject>> explosionEffects;
};

}  // namespace BW
