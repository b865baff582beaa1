/*
 * Borrows a particle effect from the pool, hangs it on a holder and gives it back. The pointer
 * alone does not prove that the copy is still this object's, so each method asks IsHeld first.
 */
#include "characters/effects/StatusEffect.h"

#include "battle/hub/PoolsManager.h"
#include "characters/base/CharacterBase.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

namespace {

constexpr float kFadeSeconds = 0.5f;

Vec3 MiddleOf(const Ref<Collider>& collider, const SceneObject& holder) {
    const bool round = collider.As<SphereCollider>() || collider.As<CapsuleCollider>();
    // Other shapes use a point one unit above the holder, turned into its local space because Show
    // sets a local position.
    return round ? collider->Center() : holder.InverseTransformPoint(holder.Position() + Math::kUp);
}

}  // namespace

bool StatusEffect::IsHeld() const {
    return m_Effect && m_Effect->Owner().IsActiveSelf() && m_Effect->Owner().Parent() == m_Holder;
}

void StatusEffect::Show(Ref<FX_ParticleComponent> effectTemplate, SceneObject& holder, const CharacterBase& character) {
    if (!IsHeld()) m_Effect = PoolsManager::Instance()->SpawnFX(effectTemplate, holder.Position() + Math::kUp);
    // Set after IsHeld has compared with the old holder, so a held copy moves along to a new one.
    m_Holder = holder;
    m_Effect->Owner().SetParent(holder, Keep::LocalPose);
    m_Effect->Owner().SetLocalPosition(MiddleOf(character.GetCollider(), holder));
    m_Effect->Scale(character.GetCollider());
    m_Effect->Play(false);
}

void StatusEffect::Stop() {
    if (IsHeld()) m_Effect->Stop();
}

void StatusEffect::Release() {
    if (IsHeld()) {
        m_Effect->Stop();
        PoolsManager::Instance()->ReleaseFX(m_Effect, kFadeSeconds);
    }
    // Forgotten at once, so the next Show spawns another copy and leaves the fading one alone.
    m_Effect = nullptr;
}

}  // namespace BW::GamePlay
