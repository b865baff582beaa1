/*
 * Spawns star effects from a pool kept under this object and takes each back when it is hidden.
 */
#include "ui/effects/UIFXManager.h"

#include "engine/scene/Singleton.h"
#include "framework/debug/Debug.h"

namespace BW {

REGISTER_COMPONENT(UIFXManager);

void UIFXManager::Describe(Fields<UIFXManager>& fields) {
    fields.Add("m_StarFXPrefab", &UIFXManager::m_StarFXPrefab);
}

Ref<UIFXManager> UIFXManager::Instance() {
    return Singleton<UIFXManager>::Get();
}

void UIFXManager::OnCreate() {
    Singleton<UIFXManager>::Claim(*this);
    fxsPools.container = Owner();
}

Ref<FX_ParticleComponent> UIFXManager::PlayStarFX(Ref<SceneObject> target) {
    if (!target) {
        Debug::LogError("No Target");
        return nullptr;
    }
    const Ref<FX_ParticleComponent> effect = fxsPools.Spawn(m_StarFXPrefab, target);
    effect->Play(true);
    // Hiding is what triggers the return, so a caller that replaces onHidden on the returned
    // effect must call Release itself.
    effect->onHidden = Bind(this, [this, effect] {
        effect->onHidden = nullptr;
        Release(effect);
    });
    return effect;
}

}  // namespace BW
