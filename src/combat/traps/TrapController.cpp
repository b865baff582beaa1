/*
 * Holds the state machine that the traps share. Redeloy() clears the three flags, the "ready"
 * event permits scanning, a successful scan calls Trigger(), and the "active" event runs the
 * subclass's strike. With an animator the events come from its clips; without one, Redeloy() and
 * Trigger() call Callback() themselves. What a trap spawns gets its side here too.
 */
#include "combat/traps/TrapController.h"

#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "characters/base/CharacterBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/damage/Sides.h"
#include "combat/explosions/ExplosionController.h"
#include "combat/projectiles/ProjectileBase.h"
#include "data/settings/GameSettings.h"
#include "engine/animation/Animator.h"

namespace BW::GamePlay {

namespace {

/// Gives something that a trap has spawned its side: its owner's, or without one the trap's own.
template <class Damager, class Settings>
Ref<Damager> Arm(Ref<Damager> damager, const SceneObject& trap, Shared<Settings> settings, Ref<CharacterBase> owner) {
    if (owner) {
        damager->SetLayer(owner->AtksController()->AttackLayer(), owner->AtksController()->AttackTag());
    } else {
        damager->SetLayer(trap.Layer(), trap.Tag());
    }
    // Comes after SetLayer(), so that Init() already finds the right layer and tag.
    damager->Init(std::move(settings), owner);
    return damager;
}

}  // namespace

void TrapController::Describe(Fields<TrapController>& fields) {
    fields.Add("m_TrapAnimator", &TrapController::m_TrapAnimator);
    fields.Add("m_TargetLayerMask", &TrapController::m_TargetLayerMask);
    fields.Method("Callback", &TrapController::Callback);
}

void TrapController::Init(Ref<CharacterBase> owner, const AttackSettings& settings) {
    m_AttackSettings = settings;
    // A known owner has already given the trap its side. Without an owner, the layer, tag and
    // target mask stay as they were.
    if (owner && owner != m_Owner) {
        SetLayerAndTag(Owner(), owner->AtksController()->AttackLayer(), owner->AtksController()->AttackTag());
        const bool isHeros = owner->CharType() == CharacterType::Player;
        m_TargetLayerMask = isHeros ? GameSettings::LayerMaskEnemy() : GameSettings::LayerMaskPlayer();
    }
    m_Owner = owner;
    // Must stay last: without an animator it runs Ready() before it returns, and Ready() may rely
    // on the settings and the owner.
    Redeloy();
}

void TrapController::Redeloy() {
    m_Triggered = m_Ready = m_Active = false;
    m_TrapAnimator ? m_TrapAnimator->SetTrigger("Deloy") : Callback("ready");
}

void TrapController::Trigger() {
    // Scans go on after the trap has triggered, so repeated calls are normal and must do nothing
    // until Redeloy() clears the flag.
    if (std::exchange(m_Triggered, true)) return;
    m_TrapAnimator ? m_TrapAnimator->SetTrigger("Trigger") : Callback("active");
}

void TrapController::Callback(const std::string& event) {
    // Each flag is set before its handler runs. Active() may call Redeloy(), which clears the
    // flags; setting them afterwards would leave the new cycle blocked. A repeated event has no
    // effect within one cycle.
    if (event == "ready" && !std::exchange(m_Ready, true)) Ready();
    if (event == "active" && !std::exchange(m_Active, true)) Active();
}

void TrapController::Release() {
    PoolsManager::Instance()->ReleaseTrap(this);
}

void TrapController::OnUpdate() {
    if (!m_Ready || !Battle::Instance()->IsRunning()) return;
    m_ScanInterval -= Time::Delta();
    if (m_ScanInterval > 0) return;
    // The overshoot is dropped, so the interval is a minimum: frames of 0.02 seconds scan on every
    // eighth frame, after 0.16 seconds.
    m_ScanInterval = SCAN_INTERVAL;
    if (ScanTarget()) Trigger();
}

Ref<ExplosionController> TrapController::SpawnExplosion(Ref<ExplosionController> prefab,
                                                        Shared<ExplosionSetings> settings, Vec3 position) {
    return Arm(PoolsManager::Instance()->SpawnExplosion(prefab, position), Owner(), std::move(settings), m_Owner);
}

Ref<ProjectileBase> TrapController::SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings,
                                                    Ref<SceneObject> root, Quat rotation, int spreadIndex) {
    const Ref<ProjectileBase> projectile = PoolsManager::Instance()->SpawnProjectile(prefab, root);
    // Turned before Arm(), so that the projectile's Init() sees its final direction.
    projectile->Owner().SetRotation(rotation);
    Arm(projectile, Owner(), std::move(settings), m_Owner)->SetSpreadIndex(spreadIndex);
    return projectile;
}

}  // namespace BW::GamePlay
