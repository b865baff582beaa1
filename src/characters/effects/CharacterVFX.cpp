/*
 * Follows the hero's current stat sheet and shows or ends two effects as the slowing and
 * invincibility modifiers change. Each change of state is used to notice a new sheet or the hero's
 * death, and both effects end then.
 */
#include "characters/effects/CharacterVFX.h"

#include "characters/BattleAssets.h"
#include "characters/hero/PlayerController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(CharacterVFX);

void CharacterVFX::Describe(Fields<CharacterVFX>& fields) {
    fields.Add("m_PlayerController", &CharacterVFX::m_PlayerController);
}

void CharacterVFX::OnStart() {
    m_PlayerController->onStateChanged.Add(this, &CharacterVFX::OnStateChanged);
    m_Stats.Watch(m_PlayerController->Stats());
}

void CharacterVFX::OnStateChanged(int) {
    // A new run brings a new sheet, on which the statuses of the last one will never end.
    const bool newSheet = m_Stats.Watch(m_PlayerController->Stats());
    if (!newSheet && !m_PlayerController->IsDead()) return;
    m_VFXInvincibleShield.Stop();
    m_VFXChain.Release();
}

void CharacterVFX::OnModChanged(const Mod& mod) {
    PlayerController& hero = *m_PlayerController;
    if (mod.id == IDs::MOD_MOVE_SPEED_INC) {
        // The value on the sheet decides, not the modifier that came in, so the chain stays while
        // that value is below zero.
        if (hero.GetStats().moveSpeedInc >= 0) return m_VFXChain.Release();
        m_VFXChain.Show(BattleAssets::Instance().fxChain, Owner(), hero);
    } else if (mod.id == IDs::MOD_INVINCIBLE) {
        // The shield's copy is kept for next time, whereas the chain's is handed back.
        if (hero.GetStats().invincible <= 0) return m_VFXInvincibleShield.Stop();
        m_VFXInvincibleShield.Show(BattleAssets::Instance().fxInvincibleShield, Owner(), hero);
    }
}

}  // namespace BW::GamePlay
