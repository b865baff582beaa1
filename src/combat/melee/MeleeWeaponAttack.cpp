#include "combat/melee/MeleeWeaponAttack.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MeleeWeaponAttack);

}  // namespace BW::GamePlay
