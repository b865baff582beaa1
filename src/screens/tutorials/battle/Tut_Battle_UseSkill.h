#pragma once

#include "screens/tutorials/battle/BattleChain.h"

namespace BW::GamePlay {

/// The second battle gives the first active skill, lets it charge, and teaches the double tap that fires it.
class Tut_Battle_UseSkill final : public BattleChain {
public:
    static void Describe(Fields<Tut_Battle_UseSkill>& fields) { fields.Base<BattleChain>(); }

    Tut_Battle_UseSkill() : BattleChain(TutorialId::Battle_UseSkill) {}

    bool ValidateCondition() override;
    Routine IEProcess() override;

    /// While locked, neither the skill buttons nor the gestures fire a skill.
    static void LockSkills(bool locked);

private:
    static void GiveFirstSkill();
    static ActiveSkillBase& FirstSkill();
    Routine IETeachCharging();
    Routine IETeachFiring();
};

}  // namespace BW::GamePlay
