#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

class EnemyController;

/// Stops a boss's hit points at each of its thresholds, and makes it invincible there for a moment.
class PhasesOfEnemy : public Component {
public:
    static void Describe(Fields<PhasesOfEnemy>& fields);

private:
    void OnValidate() override;
    void OnStart() override;
    void OnEnemyStarted();
    void OnHpChanged(float change);
    bool IsBoss() const;

    Ref<EnemyController> m_EnemyController;
    /// Percentages, ascending.
    List<int> m_HPPhases;
    /// How many of them it has passed.
    int m_CurPhase = 0;
};

}  // namespace BW::GamePlay
