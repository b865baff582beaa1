#pragma once

#include "framework/effects/FX_ParticleComponent.h"
#include "framework/pools/PoolsContainer.h"

namespace BW {

/// Plays pooled star bursts over the interface.
class UIFXManager final : public Component {
public:
    static void Describe(Fields<UIFXManager>& fields);
    static Ref<UIFXManager> Instance();

    /// The effect returns to its pool by itself. Gives none without a target.
    Ref<FX_ParticleComponent> PlayStarFX(Ref<SceneObject> target);
    void Release(Ref<FX_ParticleComponent> effect) { fxsPools.Release(effect); }

private:
    void OnCreate() override;

    Ref<FX_ParticleComponent> m_StarFXPrefab;
    PoolsContainer<FX_ParticleComponent> fxsPools;
};

}  // namespace BW
