/*
 * Shows the chain and the shield on an enemy as its stat sheet changes, and hands both back when
 * it dies or gets a new sheet. Death counts as having no sheet, so the watcher leaves the old one
 * and later changes on it bring no effect back.
 */
#include "characters/effects/EnemyVFX.h"

#include "characters/BattleAssets.h"
#include "characters/enemies/EnemyController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(EnemyVFX);

void EnemyVFX::Describe(Fields<EnemyVFX>& fields) {
    fields.Add("m_Controller", &EnemyVFX::m_Controller);
}

void EnemyVFX::OnValidate() {
    if (!m_Controller) m_Controller = Owner().GetComponentInParent<EnemyController>();
}

void EnemyVFX::OnStart() {
    m_Controller->onStateChanged.Add(this, &EnemyVFX::OnStateChanged);
    // The enemy may have entered a state before this listener was added.
    OnStateChanged(m_Controller->CurState());
}

void EnemyVFX::OnStateChanged(int) {
    // An enemy that went back to its pool alive returns with a new sheet.
    if (!m_ListeningStats.Watch(m_Controller->IsDead() ? nullptr : m_Controller->Stats())) return;
    m_VFXInvincibleShield.Release();
    m_VFXChain.Release();
}

void EnemyVFX::OnModChanged(const Mod& mod) {
    // Changes made while the enemy is still appearing show nothing.
    if (!m_Controller->StartedStateMachine()) return;

    const auto follow = [this](StatusEffect& effect, Ref<FX_ParticleComponent> effectTemplate, bool on) {
        if (!on) return effect.Release();
        // A modifier that comes again leaves an effect that is already held running.
        if (!effect.IsHeld()) effect.Show(effectTemplate, Owner(), *m_Controller);
    };
    const TotalStats& stats = m_Controller->GetStats();
    if (mod.id == IDs::MOD_MOVE_SPEED_INC) {
        follow(m_VFXChain, BattleAssets::Instance().fxChain, stats.moveSpeedInc < 0);
    } else if (mod.id == IDs::MOD_INVINCIBLE) {
        follow(m_VFXInvincibleShield, BattleAssets::Instance().fxSimpleRedShield, stats.invincible > 0);
    }
}

}  // namespace BW::GamePlay
