#pragma once

#include "combat/attacks/AttacksController.h"

namespace BW::GamePlay {

/// The hero's controller, which also tells the current attack whether the hero moves.
class PlayerAttackController : public AttacksController {
private:
    void OnUpdate() override;
};

}  // namespace BW::GamePlay
