#pragma once

#include "combat/traps/TrapController.h"

namespace BW::GamePlay {

class RangedAttackBase;

/// A gun that fires at the enemies in its range, until it would have to reload.
class TurretTrapController final : public TrapController {
public:
    static void Describe(Fields<TurretTrapController>& fields);

    void Init(Ref<CharacterBase> owner, const AttackSettings& settings) override;

private:
    void OnUpdate() override;
    bool ScanTarget() override;
    void Ready() override { Trigger(); }
    void Active() override;

    Ref<RangedAttackBase> m_RangedAttack;
    /// What it aims at, and the character that it belongs to.
    Ref<SceneObject> m_Target;
    Ref<CharacterBase> m_TargetCtrl;
};

}  // namespace BW::GamePlay
