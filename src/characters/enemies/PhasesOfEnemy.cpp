/*
 * Listens to the enemy's events to hold a boss at each hit point threshold. The start of work
 * resets the phase count and copies the thresholds, and each later change of hit points is checked
 * against the next one down. Other enemies are ignored.
 */
#include "characters/enemies/PhasesOfEnemy.h"

#include "characters/enemies/EnemyController.h"
#include "data/ids/ModIds.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(PhasesOfEnemy);

namespace {

constexpr float kInvincibleSeconds = 4;

}  // namespace

void PhasesOfEnemy::Describe(Fields<PhasesOfEnemy>& fields) {
    fields.Add("m_EnemyController", &PhasesOfEnemy::m_EnemyController);
}

void PhasesOfEnemy::OnValidate() {
    if (!m_EnemyController) m_EnemyController = GetComponent<EnemyController>();
}

void PhasesOfEnemy::OnStart() {
    m_EnemyController->onStartWorking.Add(this, &PhasesOfEnemy::OnEnemyStarted);
    m_EnemyController->onHPChanged.Add(this, &PhasesOfEnemy::OnHpChanged);
}

bool PhasesOfEnemy::IsBoss() const {
    return m_EnemyController->CharType() == CharacterType::EnemyBoss;
}

void PhasesOfEnemy::OnEnemyStarted() {
    if (!IsBoss()) return;
    m_CurPhase = 0;
    m_HPPhases = m_EnemyController->settings->hpPhases;
}

void PhasesOfEnemy::OnHpChanged(float /*change*/) {
    if (!IsBoss() || m_CurPhase >= m_HPPhases.Count()) return;
    EnemyController& boss = *m_EnemyController;
    // The list ascends, so it is read from the back: with 30 and 60, phase 0 waits for 60.
    const int threshold = m_HPPhases[m_HPPhases.Count() - 1 - m_CurPhase];
    if (threshold < Math::RoundToInt(boss.CurrentHP() * 100 / boss.MaxHP())) return;

    // Counted before the hit points are set, so that a change event raised by that would meet the
    // next threshold, not this one again.
    ++m_CurPhase;
    boss.SetCurrentHP(boss.MaxHP() * static_cast<float>(threshold) / 100);
    boss.PlayDeadFX();
    boss.AddCicleMod(InstanceId(), IDs::MOD_INVINCIBLE, 1, kInvincibleSeconds, 0);
}

}  // namespace BW::GamePlay
