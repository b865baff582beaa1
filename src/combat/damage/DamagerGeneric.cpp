/*
 * Turns physics contacts into hits. A contact's tag gives the side, FindCharacter finds the victim
 * from the rigid body's object, GetAttackInfo rolls the hit, and GetHit delivers it. The Collide
 * hook runs afterwards, whether or not a character was found. Contacts that come before Init are
 * dropped.
 */
#include "combat/damage/DamagerGeneric.h"

#include "battle/hub/PoolsManager.h"
#include "characters/base/CharacterBase.h"
#include "combat/damage/Sides.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"

namespace BW::GamePlay {

template <class T>
void DamagerGeneric<T>::Init(Shared<T> settings, Ref<CharacterBase> owner) {
    m_Owner = owner;
    m_Settings = std::move(settings);
    m_Initialized = true;
    // Cleared so that an object armed a second time does not remember the hits of its last use.
    m_HitCharacter = false;
}

template <class T>
AttackInfo DamagerGeneric<T>::GetAttackInfo(int dmgPercent) {
    const DamagerSettings& settings = *m_Settings;
    // The roll fills in only the damage and the critical flag; the rest of the record is added
    // below.
    AttackInfo hit = RollDamage(settings.atk, settings.critChance, settings.critMultiplier, dmgPercent);
    hit.ignoreDodge = settings.ignoreDodge;
    hit.owner = m_Owner;
    hit.direction = Math::Flat(Owner().Forward());
    hit.knockback = settings.knockback;
    // The roll starts at 0 and the comparison is strict, so a chance of 0 never kills.
    hit.instantKill = Random::Range(0.0f, 100.0f) < settings.instantKillChane;
    if (AOEAttack()) hit.aoeCenter = Owner().Position();
    hit.paralyze = settings.paralyze;
    return hit;
}

template <class T>
void DamagerGeneric<T>::OnTriggerEnter(Collider& other) {
    const std::optional<CharacterType> side = SideOf(other.Owner());
    if (!side || !m_Initialized) return;

    // A trigger reports no contact point, so the nearest point of the other collider stands in for
    // it.
    const Vec3 point = other.ClosestPoint(Owner().Position());
    // The collider may belong to a child, while the character is looked up on the body's object. A
    // collider without a body hurts nobody, yet still reaches Collide.
    if (const Ref<RigidBody> body = other.AttachedBody()) CollideCharacter(body->Owner(), point, *side);
    Collide(point, false);
}

template <class T>
void DamagerGeneric<T>::OnCollisionEnter(const Collision& collision) {
    const std::optional<CharacterType> side = SideOf(collision.collider->Owner());
    if (!side || !m_Initialized) return;

    if (collision.body) CollideCharacter(collision.body->Owner(), collision.point, *side);
    Collide(collision.point, Math::FromToRotation(Math::kForward, collision.normal), false);
}

template <class T>
void DamagerGeneric<T>::CollideCharacter(Ref<SceneObject> targetHit, Vec3 damagedPos, CharacterType type) {
    const Ref<CharacterBase> victim = FindCharacter(targetHit, type);
    if (!victim) return;
    m_HitCharacter = true;
    victim->GetHit(GetAttackInfo(100), damagedPos);
}

template <class T>
Ref<CharacterBase> DamagerGeneric<T>::FindCharacter(Ref<SceneObject> object, CharacterType type) {
    // A player is found by its component, an enemy through the pools, so no enemy is found once
    // those are gone.
    if (type == CharacterType::Player) return object->GetComponent<CharacterBase>();
    return type == CharacterType::Enemy && Pools() ? Pools()->FindEnemy(object) : nullptr;
}

template <class T>
Ref<PoolsManager> DamagerGeneric<T>::Pools() {
    return PoolsManager::Instance();
}

// The bodies live in this file, so another settings type needs a line here and its extern twin in
// the header, or it will not link.
template class DamagerGeneric<DamagerSettings>;
template class DamagerGeneric<ProjectileSettings>;
template class DamagerGeneric<ExplosionSetings>;

}  // namespace BW::GamePlay
