/*
 * Applies an ability to the hero's weapon by rewriting the projectiles themselves. Init calls
 * ForEachShot, which walks the ranged attacks and hands every hybrid template, and each projectile
 * pooled from it, to the subclass's Change. New shots carry the change because their template
 * does.
 */
#include "combat/abilities/shots/ShotAbility.h"

#include "battle/hub/PoolsManager.h"
#include "combat/projectiles/hybrid/ProjectileHybrid.h"
#include "combat/ranged/RangedAttackBase.h"
#include "engine/scene/Templates.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerExplosiveProjectile);
REGISTER_COMPONENT(AbilityTriggerHomingProjectile);
REGISTER_COMPONENT(AbilityTriggerShardedProjectile);

void ShotAbility::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    PassiveAbility::Init(owner, triggerType);
    ForEachShot(true, Bind(this, &ShotAbility::Change));
}

void ShotAbility::ForEachShot(bool copyTemplates, const Action<ProjectileHybrid&>& visit) const {
    for (const Ref<AttackBase>& attack : Attacks().Attacks()) {
        const Ref<RangedAttackBase> gun = attack.As<RangedAttackBase>();
        if (!gun) continue;
        // Taken by reference, so that the copy made below replaces the entry in the gun's own list
        // and later shots spawn from it.
        for (Ref<ProjectileBase>& prefab : gun->ProjectilesPrefab()) {
            if (!prefab.As<ProjectileHybrid>()) continue;
            // The pool is asked by template, so the existing shots must be visited before `prefab`
            // is swapped for its copy.
            for (const Ref<ProjectileBase>& shot : Pools()->GetAllProjectiles(prefab))
                visit(*shot.As<ProjectileHybrid>());

            if (prefab->Owner().IsTemplate()) {
                if (!copyTemplates) continue;
                prefab = Clone(prefab);
                // The copy serves only as a template, so it must not act in the scene as a shot.
                prefab->Owner().SetActive(false);
            }
            visit(*prefab.As<ProjectileHybrid>());
        }
    }
}

void AbilityTriggerExplosiveProjectile::Describe(Fields<AbilityTriggerExplosiveProjectile>& fields) {
    fields.Base<AbilityTrigger>();
    fields.Add("m_ExplosionDmg", &AbilityTriggerExplosiveProjectile::m_ExplosionDmg);
    fields.Add("m_AOERadius", &AbilityTriggerExplosiveProjectile::m_AOERadius);
}

void AbilityTriggerExplosiveProjectile::Change(ProjectileHybrid& shot) const {
    shot.HitExplosion().Enable(true);
    shot.HitExplosion().SetRadius(m_AOERadius);
    shot.HitExplosion().SetAtkInherited(m_ExplosionDmg);
}

void AbilityTriggerExplosiveProjectile::Stop() {
    ShotAbility::Stop();
    if (!m_Initialized || !Pools() || !Pools()->Owner().IsActive()) return;  // The scene is on its way out.
    // A template that is still shared was not changed by Init, so undoing passes over it and
    // copies nothing.
    ForEachShot(false, [](ProjectileHybrid& shot) {
        if (shot.HitExplosion().Enabled()) shot.HitExplosion().Enable(false);
    });
}

void AbilityTriggerHomingProjectile::Change(ProjectileHybrid& shot) const {
    shot.SetMoveType(ProjectileHybrid::MoveType::MOVE_HOMING);
}

void AbilityTriggerShardedProjectile::Change(ProjectileHybrid& shot) const {
    shot.HitDivided().Enable(true);
}

}  // namespace BW::GamePlay
