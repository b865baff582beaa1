/*
 * Grants a timed haste once the base class has accepted the trigger and spent the charge.
 * GrantHaste lays modifiers on the hero, starts a looping and an instant effect and resets the
 * magazine. PlayEffect takes each effect from the pool, and the effect's onHidden gives it back.
 */
#include "combat/skills/AS_BasicBuff.h"

#include "battle/hub/PoolsManager.h"
#include "characters/BattleAssets.h"
#include "characters/hero/PlayerController.h"
#include "data/stats/TotalStats.h"
#include "engine/physics/Collider.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AS_BasicBuff);

void AS_BasicBuff::Describe(Fields<AS_BasicBuff>& fields) {
    fields.Base<ActiveSkillBase>();
    fields.Add("m_Buff", &AS_BasicBuff::m_Buff);
}

bool AS_BasicBuff::TriggerSkill(const AimingSettings& aim) {
    if (!ActiveSkillBase::TriggerSkill(aim)) return false;
    if (m_Buff == Buff::Hastle) GrantHaste();
    AudioManager::Instance()->PlaySFX(SfxIDs::POSITIVE_EFFECT);
    return true;
}

void AS_BasicBuff::GrantHaste() {
    // Read first: each modifier makes the hero refresh its skills, and so replaces the stats.
    const std::pair<int, float> bonuses[] = {{IDs::MOD_INSTANT_RELOAD, 1},
                                             {IDs::MOD_MOVE_SPEED_INC, m_Stats->moveSpeedInc},
                                             {IDs::MOD_DODGE_CHANCE, m_Stats->dodgeChance},
                                             {IDs::MOD_FIRE_RATE_INC, m_Stats->fireRateInc}};
    for (const auto& [mod, value] : bonuses) m_Owner->AddCicleMod(Owner().InstanceId(), mod, value, m_Duration, 0);

    PlayEffect(m_VFXHasteLoop, BattleAssets::Instance().fxHasteLoop, m_Duration);
    PlayEffect(m_VFXHasteInstant, BattleAssets::Instance().fxHasteInstant, 0);
    m_Owner.As<PlayerController>()->ResetMagazine();
}

// The field behind playing is not cleared when its effect goes back to the pool, so it may name an
// object now in use elsewhere. Being active is therefore not enough: the effect must also still
// hang under this skill's object.
void AS_BasicBuff::PlayEffect(Ref<FX_ParticleComponent>& playing, Ref<FX_ParticleComponent> prefab, float duration) {
    // Between areas the pool takes effects back without telling anyone.
    if (playing && playing->Owner().IsActiveSelf() && playing->Owner().Parent() == &Owner()) return;

    const Ref<FX_ParticleComponent> effect = playing =
        PoolsManager::Instance()->SpawnFX(prefab, Owner().Position() + Math::kUp * 0.3f);
    // As a child the effect moves with this object, and the check above knows it by that parent.
    effect->Owner().SetParent(Owner());
    effect->Play(true, duration);
    // Captures the effect itself and not the field, which may name a later effect by the time this
    // one hides.
    effect->onHidden = [effect] { PoolsManager::Instance()->ReleaseFX(effect); };
    effect->Scale(m_Owner->GetCollider());
}

}  // namespace BW::GamePlay
