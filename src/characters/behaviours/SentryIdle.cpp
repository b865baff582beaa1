/*
 * Turns the gun at a steady rate and scans for a target at intervals; a find leads to the attack
 * state.
 */
#include "characters/behaviours/SentryIdle.h"

#include "characters/base/ICharacterAnimator.h"
#include "characters/enemies/EnemyController.h"

namespace BW::GamePlay {

namespace {

// Degrees a second.
constexpr float kSpeedGainedByHit = 10;
constexpr float kTopSpeed = 120;

}  // namespace

void SentryIdle::Enter(bool /*refresh*/) {
    m_Controller->AnimController()->Idle();
}

void SentryIdle::Update(float deltaTime) {
    SceneObject& gun = m_Controller->RotatableTransform();
    gun.SetRotation(Math::FromYaw(gun.Yaw() + m_TempRotateSpeed * deltaTime));

    m_ScanInterval -= deltaTime;
    if (m_ScanInterval > 0) return;
    m_ScanInterval = SCAN_INTERVAL;
    m_Controller->ScanTarget(EnemyState::ATTACK);
}

void SentryIdle::GetHit() {
    // From 50, the seventh hit reaches 120 and later ones change nothing. Enter does not reset the
    // speed.
    m_TempRotateSpeed = std::min(m_TempRotateSpeed + kSpeedGainedByHit, kTopSpeed);
}

}  // namespace BW::GamePlay
