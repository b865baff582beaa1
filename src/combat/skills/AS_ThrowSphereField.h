#pragma once

#include "combat/skills/ActiveSkillBase.h"

namespace BW::GamePlay {

class ProjectileThrowSphereField;

/// Throws a sphere that opens into a damaging field. The charge is spent at the throw, not at the trigger.
class AS_ThrowSphereField final : public ActiveSkillBase {
public:
    static void Describe(Fields<AS_ThrowSphereField>& fields);

    bool IsAttacking() const override { return m_IsAttacking; }
    bool CanTrigger() override { return !m_IsAttacking && m_CurStack < m_MaxStack; }
    bool TriggerSkill(const AimingSettings& aim) override;
    void OnAttack() override;
    void OnAttackEnd() override;

private:
    Ref<SceneObject> m_FiringPoint;
    Ref<ProjectileThrowSphereField> m_ThrowFieldPrefab;

    /// The hero's action that throws.
    std::string m_Animation;

    /// Seconds from the landing until the field opens.
    float m_WarningDuration = 1;
    bool m_IsAttacking = false;
    AimingSettings m_AimingSettings;
};

}  // namespace BW::GamePlay
