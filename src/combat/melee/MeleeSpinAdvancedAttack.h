#pragma once

#include "combat/melee/MeleeAdvancedAttack.h"
#include "combat/melee/SpinChase.h"

namespace BW::GamePlay {

/// A spinning chase with the clips and hit zones of an advanced attack.
class MeleeSpinAdvancedAttack : public MeleeAdvancedAttack, public SpinChase {
public:
    static void Describe(Fields<MeleeSpinAdvancedAttack>& fields);

    void CancelAttack() override;
    void Abandon() override;

private:
    void OnUpdate() override;
    bool PlayAttackAnimation() override;
    void FinishSpin();
    void BreakOff();
};

}  // namespace BW::GamePlay
