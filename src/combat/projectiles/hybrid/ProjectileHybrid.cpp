/*
 * Runs a flight whose move type picks the record that starts and steps it, while the split and
 * explosion records are told of the same flight's start, contacts and end. OnUpdate spends the
 * lifetime and asks StepFlight whether the flight is over, which leads to SelfDestruct; a straight
 * shot without a body leaves a flag for OnLateUpdate instead. Init and SetLayer prepare a shot
 * before Fire, and Fire renews what the last flight used up. Release closes the flight once,
 * guarded by m_Firing, and then tidies up the moves.
 */
#include "combat/projectiles/hybrid/ProjectileHybrid.h"

#include "characters/base/CharacterBase.h"
#include "combat/projectiles/ShotTargets.h"
#include "data/settings/GameSettings.h"
#include "engine/render/effects/TrailRenderer.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileHybrid);

void ProjectileHybrid::Describe(Fields<ProjectileHybrid>& fields) {
    fields.Base<ProjectileShot>();
    fields.Add("m_MoveType", &ProjectileHybrid::m_MoveType);
    fields.Add("m_BodyDefault", &ProjectileHybrid::m_BodyDefault);
    fields.Add("m_LifeTime", &ProjectileHybrid::m_LifeTime);
    fields.Add("m_ReturnOwner", &ProjectileHybrid::m_ReturnOwner);
    fields.Add("m_DestroyOnHitCharacter", &ProjectileHybrid::m_DestroyOnHitCharacter);
    fields.Add("m_MoveHoming", &ProjectileHybrid::m_MoveHoming);
    fields.Add("m_MoveThrowed", &ProjectileHybrid::m_MoveThrowed);
    fields.Add("m_MoveRotateArround", &ProjectileHybrid::m_MoveRotateArround);
    fields.Add("m_MoveHomingStraight", &ProjectileHybrid::m_MoveHomingStraight);
    fields.Add("m_MoveLazer", &ProjectileHybrid::m_MoveLazer);
    fields.Add("m_HitDivided", &ProjectileHybrid::m_HitDivided);
    fields.Add("m_HitExplosion", &ProjectileHybrid::m_HitExplosion);
    fields.Add("m_CurBody", &ProjectileHybrid::m_CurBody);
}

void ProjectileHybrid::OnAssembled() {
    // The records point back at their own projectile, in a copy too.
    for (HybridPart* part :
         std::initializer_list<HybridPart*>{&m_MoveHoming, &m_MoveCurved, &m_MoveThrowed, &m_MoveRotateArround,
                                            &m_MoveHomingStraight, &m_MoveLazer, &m_HitDivided, &m_HitExplosion}) {
        part->main = this;
    }
}

void ProjectileHybrid::OnValidate() {
    if (!m_BodyDefault && Owner().ChildCount() > 0) m_BodyDefault = &Owner().Child(0);
    if (!mTrail && m_BodyDefault) mTrail = m_BodyDefault->GetComponentInChildren<TrailRenderer>();
    ProjectileShot::OnValidate();
    m_HitExplosion.Validate();
}

void ProjectileHybrid::OnCreate() {
    ProjectileShot::OnCreate();
    // Before the first Fire, so that the first flight has its body and trail.
    ChangeBody(GetCurrentBody());
}

void ProjectileHybrid::OnDisable() {
    ProjectileShot::OnDisable();
    // A throw is a tween, which would otherwise go on moving the pooled object.
    m_MoveThrowed.Release();
}

// Arming

void ProjectileHybrid::Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) {
    // Taken at the first Init only. A shot first armed as MOVE_BASIC, then changed to MOVE_HOMING
    // and armed again, still goes back to MOVE_BASIC.
    if (!m_DefaultMoveType) m_DefaultMoveType = m_MoveType;
    // A pooled shot would otherwise circle whoever fired it last.
    m_MoveRotateArround.SetRoot(nullptr);
    ProjectileShot::Init(std::move(settings), owner);
}

void ProjectileHybrid::SetLayer(int layer, const std::string& tag) {
    ProjectileShot::SetLayer(layer, tag);
    if (m_MoveType == MOVE_LAZER) m_MoveLazer.SetLayer(layer, tag);
}

AttackInfo ProjectileHybrid::GetAttackInfo(int dmgPercent) {
    // The laser's share is a factor: at 0.5, a hit of 100 percent goes on to the base class as 50.
    if (m_MoveType == MOVE_LAZER) dmgPercent = Math::RoundToInt(ProjectileMoveLazer::DmgPercent() * dmgPercent);
    return ProjectileShot::GetAttackInfo(dmgPercent);
}

void ProjectileHybrid::SetMoveType(MoveType moveType) {
    if (moveType == m_MoveType) return;
    // Only the type and the body change here. In flight, StepFlight follows the new type from its
    // next call, but that move's own Fire waits for the next shot.
    m_MoveType = moveType;
    ChangeBody(GetCurrentBody());
}

void ProjectileHybrid::SetDefaultMoveType() {
    if (m_DefaultMoveType) SetMoveType(*m_DefaultMoveType);
}

// Bodies

Ref<SceneObject> ProjectileHybrid::GetCurrentBody() const {
    // Later checks win: a split body hides an explosion body, which hides a homing one. A record
    // without a body leaves the choice as it was.
    Ref<SceneObject> body = m_BodyDefault;
    if (m_MoveType == MOVE_HOMING_STRAIGHT && m_MoveHomingStraight.projectileBody) {
        body = m_MoveHomingStraight.projectileBody;
    }
    if (m_MoveType == MOVE_HOMING && m_MoveHoming.projectileBody) body = m_MoveHoming.projectileBody;
    if (m_HitExplosion.Enabled() && m_HitExplosion.projectileBody) body = m_HitExplosion.projectileBody;
    if (m_HitDivided.Enabled() && m_HitDivided.projectileBody) body = m_HitDivided.projectileBody;
    return body;
}

void ProjectileHybrid::ChangeBody(Ref<SceneObject> body) {
    if (!body || body == m_CurBody) return;
    // The old trail has to be switched off before mTrail is pointed at the new body's, since
    // afterwards nothing here refers to it.
    ShotEffects::SwitchTrail(mTrail, false);
    if (m_CurBody) m_CurBody->SetActive(false);
    m_CurBody = body;
    // A laser shows its beam and no body.
    body->SetActive(m_MoveType != MOVE_LAZER);
    if (m_MoveType != MOVE_LAZER) mTrail = body->GetComponentInChildren<TrailRenderer>();
}

// Flight

void ProjectileHybrid::Fire(Ref<SceneObject> root) {
    ProjectileShot::Fire(root);
    m_ReturningOwner = false;
    m_LifeTimeTemp = m_LifeTime;
    m_OutOfBounds = false;

    switch (m_MoveType) {
        case MOVE_BASIC:
            // With a body one launch is enough; without one, StepBasic moves the shot every frame.
            if (FliesByBody()) LaunchBody();
            break;
        case MOVE_HOMING: m_MoveHoming.Fire(); break;
        case MOVE_CURVED: m_MoveCurved.Fire(); break;
        case MOVE_THROWED: m_MoveThrowed.Fire(); break;
        case MOVE_ROTATE_ARROUND: m_MoveRotateArround.Fire(); break;
        case MOVE_HOMING_STRAIGHT: m_MoveHomingStraight.Fire(); break;
        case MOVE_LAZER: m_MoveLazer.Fire(root); break;
    }
    if (m_HitDivided.Enabled()) m_HitDivided.Fire();
    if (m_HitExplosion.Enabled()) m_HitExplosion.Fire();
}

void ProjectileHybrid::OnUpdate() {
    if (!m_Firing) return;
    m_LifeTimeTemp -= Time::Delta();
    if (StepFlight()) {
        SelfDestruct();
        return;
    }
    // Asked again because the step may have released the shot, and a finished shot must not split.
    if (m_Firing) m_HitDivided.Update();
}

bool ProjectileHybrid::StepFlight() {
    switch (m_MoveType) {
        case MOVE_BASIC: return StepBasic();
        case MOVE_HOMING:
            // The limits come before the move, so that an expired shot takes no further step, and
            // one that turns back at its range already does so in this frame's Update.
            if (CheckLimits()) return true;
            m_MoveHoming.Update();
            return m_MoveHoming.Stop();
        case MOVE_CURVED:
            if (CheckLimits()) return true;
            m_MoveCurved.Update();
            return m_MoveCurved.Stop();
        // A throw is moved by its tween, so there is nothing to step here.
        case MOVE_THROWED: return CheckLimits() || m_MoveThrowed.Stop();
        case MOVE_ROTATE_ARROUND:
            if (CheckLimits()) return true;
            m_MoveRotateArround.Update();
            return m_MoveRotateArround.Stop();
        case MOVE_HOMING_STRAIGHT:
            if (CheckLimits()) return true;
            m_MoveHomingStraight.Update();
            return m_MoveHomingStraight.Stop();
        case MOVE_LAZER: m_MoveLazer.Update(Time::Delta()); return m_MoveLazer.Stop();
    }
    return false;
}

bool ProjectileHybrid::StepBasic() {
    // If the owner is dead this never reports an arrival, and the shot flies straight on until
    // another limit ends it.
    if (m_ReturningOwner && HeadForOwner()) return true;
    if (FliesByBody()) return CheckLimits();
    // Without a body it ends by view and range, which LateUpdate reads, and not by its lifetime.
    m_OutOfBounds = StepStraight();
    return false;
}

bool ProjectileHybrid::CheckLimits() {
    // The lifetime comes first, so it also ends a shot on its way home. With a maxRange of 10, a
    // shot at 9.9 flies on; at 10 it ends, or turns back if m_ReturnOwner is set.
    if (m_LifeTimeTemp <= 0) return true;
    if (Travelled() < m_Settings->maxRange) return false;
    if (!m_ReturnOwner) return true;
    ReturnOwner();
    return false;
}

void ProjectileHybrid::OnLateUpdate() {
    // The flag is cleared even when the shot has stopped firing, or it would end the next flight
    // in its first frame.
    if (!std::exchange(m_OutOfBounds, false) || !m_Firing) return;
    if (m_ReturnOwner) {
        ReturnOwner();
    } else {
        SelfDestruct();
    }
}

Vec3 ProjectileHybrid::FinalPosition() const {
    return m_MoveType == MOVE_LAZER ? m_MoveLazer.EndPoint() : Owner().Position();
}

void ProjectileHybrid::ReturnOwner() {
    switch (m_MoveType) {
        case MOVE_BASIC:
        case MOVE_HOMING:
        case MOVE_CURVED:
        case MOVE_ROTATE_ARROUND: m_ReturningOwner = true; break;
        // The other types cannot turn back. With m_ReturnOwner set, a throw or a straight homing
        // shot therefore passes its range and ends by lifetime or by its own stop.
        default: break;
    }
}

bool ProjectileHybrid::IsOwnerAlive() const {
    return m_Owner && !m_Owner->IsDead();
}

bool ProjectileHybrid::HeadForOwner() {
    // The same answer as for not yet there, so a caller that must end on the owner's death has to
    // ask IsOwnerAlive itself.
    if (!IsOwnerAlive()) return false;
    const Vec3 home = m_Owner->Owner().Position();
    FaceLevel(Owner(), home);
    // Home is the owner's unit cell.
    const Vec3 here = Owner().Position();
    // Height does not count. With home at x 3.2 and z 5.9, a shot at 3.9 and 5.1 has arrived, but
    // one at 4.0 and 5.9 has not. Rounding down keeps the cells on both sides of 0 apart, where
    // cutting off the fraction would join them.
    return std::floor(here.x) == std::floor(home.x) && std::floor(here.z) == std::floor(home.z);
}

// Contacts

bool ProjectileHybrid::IsStoppedBy(const SceneObject& other) const {
    if (!MeetsScenery(other)) return false;
    // A throw flies over everything, and may end only on the ground.
    if (m_MoveType == MOVE_THROWED)
        return m_MoveThrowed.CollideOnlyGround() && other.Tag() == GameSettings::TagGround();
    return true;
}

void ProjectileHybrid::CollideCharacter(Ref<SceneObject> targetHit, Vec3 damagedPos, CharacterType type) {
    // The explosion deals the damage.
    if (m_HitExplosion.Enabled()) return;
    // Such a throw passes through characters without hurting them.
    if (m_MoveType == MOVE_THROWED && m_MoveThrowed.CollideOnlyGround()) return;
    ProjectileShot::CollideCharacter(targetHit, damagedPos, type);
}

void ProjectileHybrid::Collide(Vec3 contactPoint, Quat rotation, bool destruct) {
    // Both records act before the base class handles the contact, while the shot is still where it
    // struck. An explosion here raises its count, which keeps Release from adding another.
    m_HitDivided.Collide();
    m_HitExplosion.Collide();
    ProjectileShot::Collide(contactPoint, rotation, destruct);
}

void ProjectileHybrid::Ricochet() {
    Weaken();
    m_InitialPosition = Owner().Position();
    switch (m_MoveType) {
        case MOVE_BASIC: TurnToNearEnemy(); break;
        case MOVE_HOMING: m_MoveHoming.Ricochet(); break;
        case MOVE_HOMING_STRAIGHT: m_MoveHomingStraight.Ricochet(); break;
        case MOVE_CURVED: m_MoveCurved.Ricochet(); break;
        case MOVE_LAZER:
            m_MoveLazer.Ricochet();
            // A laser bounces once, and its bounce carries the rest.
            m_RicochetCount = m_Settings->projectileRicochet;
            break;
        default: break;
    }
}

void ProjectileHybrid::Pierce() {
    // A laser handles a pierce itself and skips the weakening that other shots get.
    if (m_MoveType == MOVE_LAZER) return m_MoveLazer.Pierce();
    Weaken();
}

void ProjectileHybrid::OnPiercesSpent() {
    // A laser lives out its duration.
    if (m_MoveType == MOVE_LAZER) return;
    // The flag spares only a shot that has hit a character; one that has not is released whatever
    // the flag says.
    if (m_HitCharacter && !m_DestroyOnHitCharacter) return;
    Release();
}

void ProjectileHybrid::Release() {
    // Cleared before the records are told, so that a Release called from within a split or
    // explosion, or a second one later, sets off neither again.
    const bool wasFiring = std::exchange(m_Firing, false);
    if (wasFiring) {
        m_HitDivided.Release();
        m_HitExplosion.Release();
    }
    // Released whatever the current type is, since the type may have changed after Fire and a
    // throw's tween would go on pulling the object.
    m_MoveRotateArround.Release();
    m_MoveThrowed.Release();
    // After the records, because a split or explosion reads the laser's end through FinalPosition.
    if (m_MoveType == MOVE_LAZER) m_MoveLazer.Release();
    ProjectileShot::Release();
}

}  // namespace BW::GamePlay
