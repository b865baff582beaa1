#pragma once

#include "combat/melee/MeleeAttackBase.h"

namespace BW::GamePlay {

/// A melee attack with one hit zone: a trigger on its own object.
class MeleeColliderAttack : public MeleeAttackBase {
public:
    static void Describe(Fields<MeleeColliderAttack>& fields);

    void Init(Ref<CharacterBase> controller, Shared<AttackSettings> settings) override;
    /// Ends the strike, and spends a round.
    void OnAttackEnd() override;

protected:
    void OnValidate() override;
    void OpenZone();
    void CloseZones() override;

    Ref<Collider> mCollider;
};

}  // namespace BW::GamePlay
