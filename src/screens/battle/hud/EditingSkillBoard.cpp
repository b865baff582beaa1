/*
 * Registers a component that has no fields or behaviour.
 */
#include "screens/battle/hud/EditingSkillBoard.h"

namespace BW::UI {

REGISTER_COMPONENT(EditingSkillBoard);

}  // namespace BW::UI
