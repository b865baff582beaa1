#pragma once

#include "combat/melee/MeleeColliderAttack.h"
#include "combat/melee/SpinChase.h"

namespace BW::GamePlay {

/// Chases the target as a spinning top. The reload that follows ends its looping clip.
class MeleeSpinAttack : public MeleeColliderAttack, public SpinChase {
public:
    static void Describe(Fields<MeleeSpinAttack>& fields);

    void OnAttack() override { OpenZone(); }
    void OnAttackEnd() override { CloseZones(); }
    void CancelAttack() override;
    void Abandon() override;

private:
    void OnUpdate() override;
    bool PlayAttackAnimation() override;
    void FinishSpin();
    void StopSpin();

    std::string m_SpinAnimation;
    /// The camera shakes throughout.
    bool m_Shaking = false;
};

}  // namespace BW::GamePlay
