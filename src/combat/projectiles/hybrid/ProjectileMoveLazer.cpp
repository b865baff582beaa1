/*
 * Keeps one beam body per projectile, cloned on first need and then switched on by Fire and off by
 * Release. While it burns, Update counts the time down and casts the end point again, so the beam
 * follows the shot's position and heading. Range is read from the settings at each cast, which is
 * how Ricochet can fix the length for the rest of the burn.
 */
#include "combat/projectiles/hybrid/ProjectileMoveLazer.h"

#include "characters/base/CharacterBase.h"
#include "combat/projectiles/ShotTargets.h"
#include "combat/projectiles/hybrid/LazerBody.h"
#include "combat/projectiles/hybrid/ProjectileHybrid.h"
#include "engine/scene/Templates.h"

namespace BW::GamePlay {

void ProjectileMoveLazer::Describe(Fields<ProjectileMoveLazer>& fields) {
    fields.Add("m_LazerBodyPrefab", &ProjectileMoveLazer::m_LazerBodyPrefab);
    fields.Add("m_LazerBodyTemp", &ProjectileMoveLazer::m_LazerBodyTemp);
}

LazerBody& ProjectileMoveLazer::Body() {
    if (!m_LazerBodyTemp) {
        SceneObject& shot = main->Owner();
        m_LazerBodyTemp = Clone(m_LazerBodyPrefab, &shot);
        m_LazerBodyTemp->Owner().SetPosition(shot.Position());
        m_LazerBodyTemp->Owner().SetRotation({});
    }
    return *m_LazerBodyTemp;
}

void ProjectileMoveLazer::Fire(Ref<SceneObject> root) {
    LazerBody& body = Body();
    body.Owner().SetActive(true);
    body.Active(true);
    body.fixedStartPoint = root;
    m_Duration = DURATION;
    m_Stop = false;
    CastEndPoint();
}

void ProjectileMoveLazer::Update(float deltaTime) {
    m_Duration -= deltaTime;
    m_Stop = m_Duration <= 0;
    // The frame in which the time runs out still casts.
    CastEndPoint();
}

void ProjectileMoveLazer::CastEndPoint() {
    const SceneObject& shot = main->Owner();
    Body().CastEndPoint(shot.Position(), Math::Normalized(Math::Flat(shot.Forward())), main->Settings()->maxRange);
}

void ProjectileMoveLazer::Release() {
    // Body() would clone a beam just to hide it, so the reference is tested directly.
    if (!m_LazerBodyTemp) return;
    m_LazerBodyTemp->Owner().SetActive(false);
    m_LazerBodyTemp->Active(false);
}

void ProjectileMoveLazer::SetLayer(int layer, const std::string& tag) {
    Body().SetLayer(layer, tag);
}

Vec3 ProjectileMoveLazer::EndPoint() const {
    return m_LazerBodyTemp ? m_LazerBodyTemp->fxEndPoint->Position() : main->Owner().Position();
}

float ProjectileMoveLazer::DmgPercent() {
    // The floor counts whole blinks only: with a blink of 0.1 s, 0.25 / 0.1 gives 2 hits of half
    // the damage each. BLINK_DURATION must not exceed DURATION, or the divisor becomes 0.
    return 1 / std::floor(DURATION / LazerBody::BLINK_DURATION);
}

void ProjectileMoveLazer::Ricochet() {
    if (!main->IsHeroShot()) return;
    const Vec3 end = EndPoint();
    const Ref<CharacterBase> enemy = GetNearEnemy(end);
    if (!enemy) return;

    // The template is cloned once, kept inactive, and reused by later ricochets of this
    // projectile.
    if (!m_ClonePrefab) {
        m_ClonePrefab = Clone(main, main->Owner().Parent());
        m_ClonePrefab->Owner().SetActive(false);
    }
    const Vec3 direction = Math::Normalized(Math::Flat(enemy->Owner().Position() - end));
    ProjectileSettings& settings = *main->Settings();
    // Copied before this shot's own count is cleared below. With 3 ricochets left, the child gets
    // 2 and this beam 0, so the count passes along the chain and does not multiply.
    const Shared<ProjectileSettings> bounce = settings.CopyForChild();
    bounce->projectileRicochet -= 1;
    main->SpawnProjectile(m_ClonePrefab, bounce, end, Math::LookRotation(direction))->Fire(nullptr);

    // The bounce goes on from here; this beam stays as long as it is now.
    settings.projectileRicochet = 0;
    settings.maxRange = Body().Length();
}

void ProjectileMoveLazer::Pierce() {
    // With a range of 10 and a beam of 6, it grows by 4. After a ricochet the range equals the
    // length, so nothing is added.
    const float remaining = main->Settings()->maxRange - Body().Length();
    if (remaining > 0) Body().Lengthen(remaining);
}

}  // namespace BW::GamePlay
