/*
 * Opens the hit zone for a set time when the blow lands, counts that down in OnUpdate, and can
 * report the zone's size.
 */
#include "combat/melee/MeleeBasicAttack.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MeleeBasicAttack);

void MeleeBasicAttack::OnAttack() {
    constexpr float kLiveTime = 0.25f;
    m_ColliderLifeTime = kLiveTime;
    OpenZone();
}

void MeleeBasicAttack::OnUpdate() {
    MeleeColliderAttack::OnUpdate();
    // A zone opened without a lifetime, as MeleeDashAttack does, has 0 here and stays open until
    // something else closes it.
    if (!IsLive() || m_ColliderLifeTime <= 0) return;
    m_ColliderLifeTime -= Time::Delta();
    if (m_ColliderLifeTime <= 0) CloseZones();
}

void MeleeBasicAttack::CloseZones() {
    m_ColliderLifeTime = 0;
    MeleeColliderAttack::CloseZones();
}

void MeleeBasicAttack::GetColliderSize(Vec2& size, Vec3& center) const {
    size = {};
    center = {};
    if (const auto sphere = mCollider.As<SphereCollider>()) {
        size = Vec2(sphere->Radius());
    } else if (const auto capsule = mCollider.As<CapsuleCollider>()) {
        size = Vec2(capsule->Radius());
    } else if (const auto box = mCollider.As<BoxCollider>()) {
        // Depth is dropped: a box of 2 by 1 by 3 gives 2 by 1.
        size = Vec2(box->Size());
    } else {
        return;
    }
    center = mCollider->Center();
}

}  // namespace BW::GamePlay
