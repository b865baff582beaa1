/*
 * Runs its fire from a routine instead of from the clip's strikes. PlayAttackAnimation slows the
 * owner and starts IEFire, which waits out the wind-up and then fires all points every 0.05
 * seconds while m_IsAttacking holds. The end of the clip, a cancel and an abandon all pass through
 * StopFiring, which undoes both steps.
 */
#include "combat/ranged/RangedSpinAttack.h"

#include "characters/base/CharacterBase.h"
#include "data/ids/ModIds.h"

namespace BW::GamePlay {

namespace {

constexpr float kWindUp = 1;
constexpr float kShotInterval = 0.05f;
constexpr float kMoveSpeedInc = -50;

}  // namespace

REGISTER_COMPONENT(RangedSpinAttack);

bool RangedSpinAttack::PlayAttackAnimation() {
    // A clip that fails to play returns before the slowdown and the routine, so nothing is left to
    // undo.
    if (!PlayClip(m_Animations.front(), m_LoopableAnimation)) return false;
    m_Owner->LockPathFinding(false);
    m_Owner->AddLinkedMod(InstanceId(), IDs::MOD_MOVE_SPEED_INC, kMoveSpeedInc);
    m_Firing = StartRoutine(IEFire());
    return true;
}

Routine RangedSpinAttack::IEFire() {
    co_await Seconds(kWindUp);
    while (m_IsAttacking) {
        if (m_SFXShoot) m_SFXShoot->PlaySFX();
        for (int i = 0; i < m_FiringPoints.Count(); ++i) Shoot2(m_FiringPoints[i], m_FiringPoints[i]->Yaw(), true, i);
        // Renewed after each volley, so the owner follows a target that moves.
        if (m_Owner->CurTarget()) m_Owner->SetDestination(m_Owner->CurTarget()->Position());
        co_await Seconds(kShotInterval);
    }
}

void RangedSpinAttack::Shoot2(Ref<SceneObject> startPoint, float angle, bool costAmmo, int gunIndex) {
    // Checked for each gun, since every shot takes a round and the ammo can run out in the middle
    // of a volley.
    if (!CanFire()) return;
    const Ref<ProjectileBase> prefab = m_ProjectilesPrefab[std::min(gunIndex, m_ProjectilesPrefab.Count() - 1)];
    Launch(prefab, MakeShotSettings(), startPoint, Math::FromYaw(angle));
    if (costAmmo) MinusAmmo(1);
}

void RangedSpinAttack::CancelAttack() {
    StopFiring();
    RangedAttackBase::CancelAttack();
}

void RangedSpinAttack::Abandon() {
    StopFiring();
    RangedAttackBase::Abandon();
}

void RangedSpinAttack::StopFiring() {
    m_Firing.Stop();
    // The mod is found by the same InstanceId it was added with. Without this removal the owner
    // would stay slowed after the attack.
    if (m_Owner) m_Owner->RemoveLinkedMod(InstanceId(), IDs::MOD_MOVE_SPEED_INC);
}

}  // namespace BW::GamePlay
