#pragma once

#include "combat/attacks/AttackBase.h"

namespace BW::GamePlay {

class EnemyController;

/// Calls creeps into the arena through portals; at most a magazine of them lives at a time.
/// The summoner cannot be hurt while it calls.
class SummonEnemy : public AttackBase {
public:
    /// In the order of their enemy ids.
    enum class EnemyForSummoning { R_CREEP_BLUE, R_CREEP_PURPLE, R_CREEP_RED };

    static void Describe(Fields<SummonEnemy>& fields);

    bool IsMelee() const override { return false; }
    bool AttackThoughHole() const override { return true; }
    bool AttackThoughObstacle() const override { return true; }
    bool CanAttack() override;

    void OnAttackStart() override;
    void OnAttack() override;
    void OnAttackEnd() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool PlayAttackAnimation() override { return PlayClip(m_Animation, false); }

private:
    bool HasRoom() const;
    void Summon(EnemyForSummoning type);
    Routine IEPruneSummons();

    /// The name of a clip; empty for the model's own.
    std::string m_Animation;
    List<EnemyForSummoning> m_EnemiesForSummoning;
    List<Ref<EnemyController>> m_EnemiesSummoned;
    RoutineHandle m_Pruning;
};

}  // namespace BW::GamePlay
