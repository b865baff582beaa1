// PlayerController: finding a target, and firing at it.

#include "battle/hub/PoolsManager.h"
#include "characters/base/ICharacterAnimator.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"
#include "characters/hud/TargetPointer.h"
#include "characters/sensors/TargetsSensor.h"
#include "combat/abilities/PassiveAbilitiesController.h"
#include "combat/attacks/AttacksController.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/Physics.h"

namespace BW::GamePlay {

namespace {

/// Metres.
constexpr float kFarthestTarget = 100;
/// Within this share of the weapon's range, a target is kept even when another comes nearer.
constexpr float kLoyalRange = 0.66f;

// A type of its own, because PerRun is asked for its value by type.
struct SensorSwitch {
    bool on = false;
};

// Both ends are raised equally, so the ray runs parallel to the line between the two positions. It
// is no longer than their distance, so obstacles behind the target do not count.
bool CanSee(const SceneObject& viewer, const SceneObject& target) {
    const Vec3 eye = viewer.Position() + Math::kUp * PlayerController::RAYCAST_Y_OFFSET;
    const Vec3 offset = target.Position() - viewer.Position();
    return !Physics::Raycast(eye, offset, glm::length(offset), GameSettings::LayerMaskObstacleNoHole());
}

bool CanBeHurt(const CharacterBase& character) {
    return character.Owner().IsActive() && !character.IsDead() && character.Damagable();
}

}  // namespace

bool& PlayerController::USE_SENSOR() {
    return PerRun<SensorSwitch>().on;
}

void PlayerController::SetTarget(Ref<SceneObject> target) {
    CharacterBase::SetTarget(target);
    // Only a found target hides the pointer. ScanTargetSimple sets it just before its result
    // arrives here, so an empty result must leave it on the hidden enemy.
    if (m_FoundTarget) mTargetPointer->SetTarget(nullptr);
}

void PlayerController::SearchTarget(bool searchNewTarget) {
    if (USE_SENSOR()) return SearchTargetBySensor(searchNewTarget);
    // Scanning goes through all active enemies, so it is left out while the present target still
    // holds.
    if (!m_FoundTarget || searchNewTarget || !CheckTargetInsight()) SetTarget(ScanTargetSimple());
}

void PlayerController::SearchTargetBySensor(bool searchNewTarget) {
    // A sensor that scans by itself already has its choice, so a request for a new target changes
    // nothing here.
    if (m_TargetsSensor->IsAutoScan()) return SetTarget(m_TargetsSensor->CurrentTarget());
    if (!m_CurTarget || searchNewTarget || !m_TargetsSensor->CheckTargetIn2SidesSensor(*m_CurTarget)) {
        SetTarget(m_TargetsSensor->Scan2Sides());
    }
}

bool PlayerController::CheckTargetInsight() const {
    if (!m_WeaponCtrl || !m_CurTargetCharacter || !CanBeHurt(*m_CurTargetCharacter)) return false;
    const float distance = glm::distance(Owner().Position(), m_CurTarget->Position());
    // With a range of 10, a target is kept up to 6.6 metres away. Beyond that the hero scans
    // again, and may well pick the same one. The ray is cast last, only for a target that is near
    // enough.
    return distance <= m_AtksController->GetCurAttackRange() * kLoyalRange && CanSee(Owner(), *m_CurTarget);
}

Ref<SceneObject> PlayerController::ScanTargetSimple() {
    Ref<SceneObject> nearest, hidden;
    // Also the limit: a visible enemy 100 metres away or farther is not taken.
    float nearestDistance = kFarthestTarget;
    for (const Ref<EnemyController>& enemy : PoolsManager::Instance()->GetActiveEnemies(true)) {
        if (!CanBeHurt(*enemy)) continue;
        const float distance = glm::distance(Owner().Position(), enemy->Owner().Position());
        if (!CanSee(Owner(), enemy->Owner())) {
            // The last hidden enemy in the list wins, whatever its distance; it only serves to
            // point the player somewhere.
            hidden = enemy->Owner();
        } else if (distance < nearestDistance) {
            nearest = enemy->Owner();
            nearestDistance = distance;
        }
    }
    mTargetPointer->SetTarget(hidden);
    return nearest;
}

void PlayerController::AutoAttack() {
    if (!m_WeaponCtrl) return;
    // While the hero walks and cannot fire, CanAutoAttack is not called, so m_TargetInRange keeps
    // its last value for the test below.
    if ((m_IsMoving && !CanAttackWhileMoving()) || !CanAutoAttack()) {
        // A hero that merely waits for its next shot keeps its pose, and so does one in the middle
        // of a skill.
        const bool engaged = (m_FoundTarget && m_TargetInRange) || m_AtksController->SkillIsAttacking();
        if (!engaged) m_CharAnimator->Idle();
        return;
    }

    if (GameSettings::AutoAim()) SearchTarget(false);
    // Asked again because the search may just have lost the target that CanAutoAttack saw.
    if (m_FoundTarget) TriggerAttack(m_AtksController->GetAimSettings());
}

bool PlayerController::CanAutoAttack() {
    if (!m_FoundTarget || !GameSettings::AutoAttack() || m_Rotating || !enableAutoAttack) return false;
    // Stored before CanAttack is asked, so that AutoAttack can tell a weapon that is not ready
    // from a target out of range.
    m_TargetInRange = m_AtksController->IsTargetInRangeAttack(m_CurTarget);
    return m_AtksController->CanAttack() && m_TargetInRange;
}

bool PlayerController::AttackManually() {
    if (GameSettings::AutoAim()) SearchTarget(false);
    // Unlike AutoAttack, this needs no target and does not check the range; the search only helps
    // the aim.
    return m_WeaponCtrl && TriggerAttack({});
}

void PlayerController::HitTarget(Ref<SceneObject> target, bool targetIsDead) {
    // A hit that leaves the target alive triggers nothing here.
    if (targetIsDead) m_PassiveAbilitiesCtrl->TriggerAbilities(IDs::trByKill, target);
}

}  // namespace BW::GamePlay
