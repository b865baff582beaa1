/*
 * Runs a turret whose scans choose a target rather than set it off. Ready() calls Trigger() at
 * once, so the turret becomes active without waiting for an enemy, and later Trigger() calls from
 * the base class do nothing. ScanTarget() keeps the target up to date, while OnUpdate() aims and
 * fires in every frame. The trap is released when its weapon starts to reload or runs out of
 * ammunition.
 */
#include "combat/traps/TurretTrapController.h"

#include "battle/flow/Battle.h"
#include "characters/base/CharacterBase.h"
#include "combat/attacks/AttacksController.h"
#include "combat/damage/Sides.h"
#include "combat/ranged/RangedAttackBase.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(TurretTrapController);

void TurretTrapController::Describe(Fields<TurretTrapController>& fields) {
    fields.Base<TrapController>();
    fields.Add("m_RangedAttack", &TurretTrapController::m_RangedAttack);
}

void TurretTrapController::Init(Ref<CharacterBase> owner, const AttackSettings& settings) {
    TrapController::Init(owner, settings);
    // Repeated here because the base class does it only for a new owner. This trap needs an owner;
    // null is not handled.
    SetLayerAndTag(Owner(), owner->AtksController()->AttackLayer(), owner->AtksController()->AttackTag());

    // Silenced first: a turret that is moved is set up again, which must not end it.
    m_RangedAttack->onReload.Clear();
    m_RangedAttack->Init(owner, MakeShared<AttackSettings>(settings));
    m_RangedAttack->onReload.Add(this, [this](bool started, const MiscTimer&) {
        if (started) Release();
    });
    m_RangedAttack->onOutOfAmmo.Set(Bind(this, [this](AttackBase&) { Release(); }));
}

void TurretTrapController::Active() {
    m_RangedAttack->Owner().SetActive(true);
}

bool TurretTrapController::ScanTarget() {
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Owner().Position(), m_AttackSettings.range, m_TargetLayerMask)) {
        // The first living, damageable character in the query's order wins, not the nearest. The
        // field also holds rejected candidates during the search, so it must be cleared when none
        // fits.
        m_TargetCtrl = collider->GetComponent<CharacterBase>();
        if (m_TargetCtrl && m_TargetCtrl->Damagable() && !m_TargetCtrl->IsDead()) {
            m_Target = &collider->Owner();
            return true;
        }
    }
    m_Target = nullptr;
    m_TargetCtrl = nullptr;
    return false;
}

void TurretTrapController::OnUpdate() {
    TrapController::OnUpdate();
    // Scans are at least 0.15 seconds apart, so the target may have died since the last one; this
    // checks in every frame.
    if (!Battle::Instance()->IsRunning() || !m_Active || !m_TargetCtrl || m_TargetCtrl->IsDead()) {
        return m_RangedAttack->OnAttackEnd();
    }
    Owner().LookAt(m_Target->Position());
    if (m_RangedAttack->CanAttack()) m_RangedAttack->TriggerAttack({});
}

}  // namespace BW::GamePlay
