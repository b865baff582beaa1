/*
 * Each update passes the owner's movement on to the current attack, as long as the controller is
 * active and has one.
 */
#include "combat/attacks/PlayerAttackController.h"

#include "characters/base/CharacterBase.h"
#include "combat/attacks/AttackBase.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(PlayerAttackController);

void PlayerAttackController::OnUpdate() {
    if (IsActive() && CurAttack()) CurAttack()->OnMoving(OwnerCharacter()->IsMoving());
}

}  // namespace BW::GamePlay
