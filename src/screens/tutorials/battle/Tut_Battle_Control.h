#pragma once

#include "screens/tutorials/battle/BattleChain.h"

namespace BW::GamePlay {

/// A new player's first battle: name and dress the hero, walk, stop to fire, pick a power-up, and fight two calm
/// areas before the robots fight back.
class Tut_Battle_Control final : public BattleChain {
public:
    static void Describe(Fields<Tut_Battle_Control>& fields) { fields.Base<BattleChain>(); }

    Tut_Battle_Control() : BattleChain(TutorialId::Battle_Control) {}

    bool ValidateCondition() override;
    Routine IEProcess() override;

private:
    Routine IECreateCharacter();
    Routine IETeachMoving();
    Routine IETeachFiring();
    Routine IETeachPicking();
};

}  // namespace BW::GamePlay
