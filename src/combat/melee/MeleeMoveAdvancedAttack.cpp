/*
 * Slides the owner forward during an advanced attack. CanAttack already needs a valid end point,
 * PlayAttackAnimation looks for it again and starts the delayed tween, and FinishSlide spends the
 * round and ends the attack.
 */
#include "combat/melee/MeleeMoveAdvancedAttack.h"

#include "characters/base/CharacterBase.h"
#include "engine/physics/Physics.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MeleeMoveAdvancedAttack);

void MeleeMoveAdvancedAttack::Describe(Fields<MeleeMoveAdvancedAttack>& fields) {
    fields.Base<MeleeAdvancedAttack>();
    fields.Add("m_DelayTime", &MeleeMoveAdvancedAttack::m_DelayTime);
    fields.Add("m_MoveTime", &MeleeMoveAdvancedAttack::m_MoveTime);
}

bool MeleeMoveAdvancedAttack::GetDestination() {
    constexpr int kMostRetries = 10;
    const Vec3 start = m_Owner->Owner().Position() + Math::kUp * 0.1f;
    const Vec3 forward = Owner().Forward();
    const auto cast = [&](float length) {
        return Physics::Raycast(start + Math::kUp, forward, length, ObstacleMask());
    };

    Vec3 end = EndOfMove(start, forward, GetRange());
    int retries = 0;
    // On level ground with a wall 4 ahead, the end is 4 - 1 - 0.5 = 2.5 ahead, lowered by 1 to the
    // height of the start. The next ray is about 3.16 long, misses the wall and ends the loop. A
    // wall nearer than 1 is hit again each time, until the retries run out.
    for (RaycastHit wall = cast(GetRange()); wall;) {
        if (++retries > kMostRetries) return false;
        const Vec3 backedOff = wall.point - forward;
        end = backedOff - forward * 0.5f - Math::kUp;
        wall = cast(glm::distance(start, backedOff));
    }
    if (!IsOverGround(end)) return false;
    m_Destination = end;
    return true;
}

bool MeleeMoveAdvancedAttack::PlayAttackAnimation() {
    if (!MeleeAdvancedAttack::PlayAttackAnimation()) return false;
    // The owner may have moved since CanAttack. If this search fails, m_Destination keeps the last
    // point found.
    GetDestination();
    m_Owner->LookAtTarget(m_Destination);
    m_Owner->LockAutoLookingAtTarget(true);
    m_Slide = Tweens::Position(m_Owner->Owner(), m_Destination, m_MoveTime)
                  .SetDelay(m_DelayTime)
                  .OnComplete(Bind(this, &MeleeMoveAdvancedAttack::FinishSlide));
    return true;
}

void MeleeMoveAdvancedAttack::FinishSlide() {
    MinusAmmo(1);
    m_IsAttacking = false;
    m_Owner->LockAutoLookingAtTarget(false);
}

void MeleeMoveAdvancedAttack::CancelAttack() {
    RemoveAmmo();
    MeleeAdvancedAttack::CancelAttack();
}

void MeleeMoveAdvancedAttack::Abandon() {
    // Asked before the kill, since FinishSlide will no longer run to lift the lock.
    if (m_Slide.IsRunning() && m_Owner) m_Owner->LockAutoLookingAtTarget(false);
    m_Slide.Kill();
    MeleeAdvancedAttack::Abandon();
}

}  // namespace BW::GamePlay
