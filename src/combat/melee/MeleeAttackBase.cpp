/*
 * Turns contacts into hits for melee attacks. Both physics callbacks look up the side of what was
 * touched and pass it with a contact point to CollideCharacter, which drops those on the owner's
 * layer, finds the victim and gives it a freshly rolled hit. OnClose, CancelAttack and Abandon
 * shut the hit zones through the virtual CloseZones before the base class does its part.
 */
#include "combat/melee/MeleeAttackBase.h"

#include "battle/hub/PoolsManager.h"
#include "battle/maps/BattleMap.h"
#include "characters/hero/PlayerController.h"
#include "combat/attacks/AttacksController.h"
#include "combat/damage/Sides.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"

namespace BW::GamePlay {

void MeleeAttackBase::OnClose() {
    CloseZones();
    AttackBase::OnClose();
}

void MeleeAttackBase::CancelAttack() {
    CloseZones();
    AttackBase::CancelAttack();
}

void MeleeAttackBase::Abandon() {
    CloseZones();
    AttackBase::Abandon();
}

void MeleeAttackBase::OnTriggerEnter(Collider& other) {
    if (const auto side = SideOf(other.Owner())) {
        CollideCharacter(other.Owner(), other.ClosestPoint(Owner().Position()), *side);
    }
}

void MeleeAttackBase::OnCollisionEnter(const Collision& collision) {
    SceneObject& other = collision.collider->Owner();
    if (const auto side = SideOf(other)) CollideCharacter(other, collision.point, *side);
}

void MeleeAttackBase::CollideCharacter(Ref<SceneObject> charaObject, Vec3 damagedPos, CharacterType type) {
    // Being initialized is tested first, because m_Owner is used right after it.
    if (!m_Initialized || charaObject->Layer() == m_Owner->Owner().Layer()) return;
    const PoolsManager& pools = *PoolsManager::Instance();
    // Enemies are found by the object touched, and one that is not found takes no hit; any other
    // side means the one player.
    const Ref<CharacterBase> victim =
        type == CharacterType::Enemy ? pools.FindEnemy(charaObject) : Ref<CharacterBase>(pools.PlayerCtrl());
    if (victim) victim->GetHit(GetAttackInfo(), damagedPos);
}

AttackInfo MeleeAttackBase::GetAttackInfo() {
    AttackInfo hit = RollDamage(m_Settings->atk, m_Settings->critChance, m_Settings->critMultiplier);
    hit.owner = m_Owner;
    // The way the owner faces, not the way to the victim.
    hit.direction = Math::Flat(m_Owner->Owner().Forward());
    hit.knockback = m_Settings->knockback;
    return hit;
}

void MeleeAttackBase::Arm(SceneObject& zone) const {
    const AttacksController& controller = *m_Owner->AtksController();
    SetLayerAndTag(zone, controller.AttackLayer(), controller.AttackTag());
}

LayerMask MeleeAttackBase::ObstacleMask() const {
    return AttackThoughHole() ? GameSettings::LayerMaskObstacleNoHole() : GameSettings::LayerMaskObstacle();
}

Vec3 MeleeAttackBase::EndOfMove(Vec3 start, Vec3 direction, float length) {
    return BattleMap::Instance()->ValidatePosition(start, direction, length, 1);
}

bool MeleeAttackBase::IsOverGround(Vec3 position) {
    // The ray starts 1 above and is 3 long: for a position at height 0 it finds ground from 1 down
    // to -2.
    return bool(Physics::Raycast(position + Math::kUp, -Math::kUp, 3, GameSettings::LayerMaskGround()));
}

}  // namespace BW::GamePlay
