/*
 * Runs a mine on TrapController's cycle of deploying, scanning and striking. Ready() fills the
 * countdown, OnUpdate() runs it down, and ScanTarget() asks for a blast when it has run out or a
 * target is in reach. Active() then blasts and either deploys the mine again or returns it to the
 * pool.
 */
#include "combat/traps/ExplosionTrapController.h"

#include "combat/explosions/ExplosionController.h"
#include "engine/physics/Physics.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ExplosionTrapController);

namespace {

/// How near an enemy must come.
constexpr float kReach = 1.2f;

}  // namespace

void ExplosionTrapController::Describe(Fields<ExplosionTrapController>& fields) {
    fields.Base<TrapController>();
    fields.Add("m_Mine", &ExplosionTrapController::m_Mine);
    fields.Add("m_ExplosionPrefab", &ExplosionTrapController::m_ExplosionPrefab);
    fields.Add("m_VFXExplosionPrefab", &ExplosionTrapController::m_VFXExplosionPrefab);
    fields.Add("m_Shaking", &ExplosionTrapController::m_Shaking);
    fields.Add("m_TriggerCountLimit", &ExplosionTrapController::m_TriggerCountLimit);
    fields.Add("m_LifeTime", &ExplosionTrapController::m_LifeTime);
}

void ExplosionTrapController::Init(Ref<CharacterBase> owner, const AttackSettings& settings) {
    TrapController::Init(owner, settings);
    m_TriggerCount = 0;
}

void ExplosionTrapController::OnUpdate() {
    TrapController::OnUpdate();
    m_TempLifeTime -= Time::Delta();
}

bool ExplosionTrapController::ScanTarget() {
    if (!m_Ready || m_Triggered) return false;
    // With m_LifeTime at 10, the first scan more than 10 seconds after Ready() sets it off. At 0
    // the countdown still falls below zero, but is ignored.
    const bool expired = m_LifeTime > 0 && m_TempLifeTime < 0;
    return expired || !Physics::OverlapSphere(Owner().Position(), kReach, m_TargetLayerMask).empty();
}

void ExplosionTrapController::Active() {
    const auto settings = MakeShared<ExplosionSetings>(m_AttackSettings);
    const Ref<ExplosionController> blast = SpawnExplosion(m_ExplosionPrefab, settings, m_Mine->Position());
    blast->SetVFXExplosionPrefab(m_VFXExplosionPrefab);
    blast->Explode(settings->aoeRadius, m_Shaking, true);

    // With a limit of 3, the first two blasts redeploy and the third releases; 0 or 1 allows a
    // single blast. Listeners of onExploded run once that is done.
    ++m_TriggerCount < m_TriggerCountLimit ? Redeloy() : Release();
    onExploded();
}

}  // namespace BW::GamePlay
