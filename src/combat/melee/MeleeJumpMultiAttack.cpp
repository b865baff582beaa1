/*
 * Repeats the jump until the magazine is empty; the round that IEFly spends moves the loop on.
 */
#include "combat/melee/MeleeJumpMultiAttack.h"

#include "characters/base/CharacterBase.h"
#include "data/ids/ModIds.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MeleeJumpMultiAttack);

void MeleeJumpMultiAttack::OnValidate() {
    MeleeJumpAttack::OnValidate();
    m_ShockwaveVFX = true;
}

Routine MeleeJumpMultiAttack::IEJump() {
    constexpr float kShortWarning = 0.15f;
    for (bool first = true; m_Magazine > 0; first = false) {
        if (first) {
            co_await IEAim();
        } else {
            InitWarningVFX(kShortWarning);
            GetDestination();
            TurnToDestination();
        }
        // Added once the destination is set: FlightTime depends on it, and IEFly reckons the same
        // time from the same spot.
        m_Owner->AddCicleMod(InstanceId(), IDs::MOD_GOD, 1, FlightTime(), 0);
        co_await IEFly();
    }
    m_IsAttacking = false;
}

}  // namespace BW::GamePlay
