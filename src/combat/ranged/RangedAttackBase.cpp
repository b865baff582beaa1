/*
 * Turns one strike of an attack clip into projectiles. PlayAttackAnimation draws m_AnimationIndex,
 * and GetFiringPoint and GetProjectilePrefab read it later, when the shots leave. The volley
 * methods build one settings record, spawn their shots with it and end in FinishVolley, which
 * takes the ammo and adds the trailing shots. Subclasses with patterns of their own use BeginShot,
 * MakeShotSettings and Launch instead, and count their ammo themselves.
 */
#include "combat/ranged/RangedAttackBase.h"

#include "characters/base/CharacterBase.h"
#include "characters/enemies/EnemySensor.h"
#include "characters/weapons/WeaponLaserSight.h"
#include "combat/attacks/AttacksController.h"
#include "combat/projectiles/ProjectileBase.h"
#include "engine/math/Random.h"
#include "engine/scene/Templates.h"

namespace BW::GamePlay {

void RangedAttackBase::Describe(Fields<RangedAttackBase>& fields) {
    fields.Base<AttackBase>();
    fields.Add("mLaser", &RangedAttackBase::mLaser);
    fields.Add("m_ActiveLaser", &RangedAttackBase::m_ActiveLaser);
    fields.Add("m_SFXShoot", &RangedAttackBase::m_SFXShoot);
    fields.Add("m_SFXReload", &RangedAttackBase::m_SFXReload);
    fields.Add("m_Animations", &RangedAttackBase::m_Animations);
    fields.Add("m_FiringPoints", &RangedAttackBase::m_FiringPoints);
    fields.Add("m_ProjectilesPrefab", &RangedAttackBase::m_ProjectilesPrefab);
    fields.Add("m_LoopableAnimation", &RangedAttackBase::m_LoopableAnimation);
    fields.Add("m_SpreadAngle", &RangedAttackBase::m_SpreadAngle);
    fields.Add("m_PierceObstacle", &RangedAttackBase::m_PierceObstacle);
}

void RangedAttackBase::Init(Ref<CharacterBase> controller, Shared<AttackSettings> settings) {
    AttackBase::Init(controller, std::move(settings));
    if (m_Initialized) InitLasers();
}

void RangedAttackBase::InitLasers() {
    if (!mLaser) return;
    mLaser->Active(m_ActiveLaser);
    const auto sensor = m_Owner->Owner().GetComponentInChildren<EnemySensor>();
    // With an EnemySensor the sight stops at the attack range, and the sensor is set to the same
    // distance. Without one it reaches as far as the shots fly. An attack that has no sight leaves
    // the sensor's range alone, because of the return above.
    mLaser->SetRange(sensor ? GetRange() : ShotRange());
    if (sensor) sensor->FrontSensorSettings().range = GetRange();
}

bool RangedAttackBase::CheckForReload() {
    const bool reloads = AttackBase::CheckForReload();
    // A reload that takes no time stays silent.
    if (reloads && ReloadTime() > 0 && m_SFXReload) m_SFXReload->PlaySFX();
    return reloads;
}

bool RangedAttackBase::PlayAttackAnimation() {
    // The upper bound is exclusive, so the draw is a valid index. Without clips the index is 0,
    // which still picks the first firing point and the first projectile.
    m_AnimationIndex = m_Animations.empty() ? 0 : Random::Range(0, m_Animations.Count());
    return PlayClip(m_Animations.empty() ? "" : m_Animations[m_AnimationIndex], m_LoopableAnimation);
}

Ref<SceneObject> RangedAttackBase::GetFiringPoint() const {
    // With two points, a drawn index of 3 gives point 1. The list needs at least one entry, or the
    // index would be -1.
    return m_FiringPoints[std::min(m_AnimationIndex, m_FiringPoints.Count() - 1)];
}

Ref<ProjectileBase> RangedAttackBase::GetProjectilePrefab() const {
    return m_ProjectilesPrefab[std::min(m_AnimationIndex, m_ProjectilesPrefab.Count() - 1)];
}

// Volleys

void RangedAttackBase::ShootNormal(float shootAngle, bool costAmmo) {
    FireRow(MakeVolleySettings(), shootAngle);
    FinishVolley(shootAngle, costAmmo);
}

void RangedAttackBase::ShootSpread(float shootAngle, float spreadAngle, bool costAmmo) {
    const Shared<ProjectileSettings> settings = MakeVolleySettings();
    const int count = m_Settings->projectileSpread + m_Settings->projectileParallel;
    // A spread angle of 0 with four shots gives a step of 90, so they leave at -135, -45, 45 and
    // 135 degrees from the aim.
    const float step = StepOrRing(spreadAngle, count);
    for (int i = 0; i < count; ++i) {
        Launch(GetProjectilePrefab(), settings, GetFiringPoint(), Math::FromYaw(FanYaw(shootAngle, step, count, i)), i);
    }
    FinishVolley(shootAngle, costAmmo);
}

void RangedAttackBase::ShootHybrid(float shootAngle, float spreadAngle, bool costAmmo) {
    const Shared<ProjectileSettings> settings = MakeVolleySettings();
    FireRow(settings, shootAngle);

    // The row counts as one of the spread shots, so the fan has one fewer. RangedBasicAttack comes
    // here only when projectileSpread is 2 or more, which keeps the count that is divided by at 1
    // or above.
    const int count = m_Settings->projectileSpread - 1;
    const float step = StepOrRing(spreadAngle, count);
    for (int i = 0; i < count; ++i) {
        // With projectileSpread 3 and a step of 15, the fan's two shots fly 7.5 degrees to either
        // side of the row.
        const float yaw = shootAngle - step * count / 2 + step * i + step / count;
        Launch(GetProjectilePrefab(), settings, GetFiringPoint(), Math::FromYaw(yaw), i);
    }
    FinishVolley(shootAngle, costAmmo);
}

void RangedAttackBase::FireRow(const Shared<ProjectileSettings>& settings, float yaw) {
    const Ref<SceneObject> point = GetFiringPoint();
    // projectileParallel counts the shots beside the first, so 0 still fires one and 2 fires
    // three.
    const int extra = std::max(m_Settings->projectileParallel, 0);
    for (int i = 0; i <= extra; ++i) {
        // Centres the row on the firing point: two extra shots start at -1, 0 and 1. The 0.5 is
        // half of PARALLEL_BULLET_GAP, so a new gap needs a new factor here.
        const Vec3 local = point->LocalPosition() + Math::kRight * (i * PARALLEL_BULLET_GAP - extra * 0.5f);
        // The offset is added to a local position, so the parent has to turn it into a world
        // position. A single shot takes the point's own position and needs no parent.
        const Vec3 start = extra > 0 ? point->Parent()->TransformPoint(local) : point->Position();
        m_Owner->AtksController()
            ->SpawnProjectile(GetProjectilePrefab(), settings, start, Math::FromYaw(yaw))
            ->Fire(point);
    }
}

void RangedAttackBase::FinishVolley(float angle, bool costAmmo) {
    // A volley costs one round however many shots it has. The round is taken before
    // AdditionalShoot asks CanFire, so the trailing shots are judged by what is left.
    if (costAmmo) MinusAmmo(1);
    AdditionalShoot(angle, costAmmo);
}

void RangedAttackBase::AdditionalShoot(float angle, bool costAmmo) {
    const int count = m_Settings->additionalShoot;
    if (count <= 0 || !CanFire()) return;

    const Shared<ProjectileSettings> settings = MakeVolleySettings();
    const Ref<SceneObject> point = GetFiringPoint();
    // The trailing shots share this one start, two units behind the firing point against the aim,
    // and together cost one more round.
    const Vec3 start = point->Position() - Math::DirectionOfYaw(angle) * MULTI_BULLET_GAP;
    for (int i = 0; i < count; ++i) {
        m_Owner->AtksController()
            ->SpawnProjectile(GetProjectilePrefab(), settings, start, Math::FromYaw(angle))
            ->Fire(point);
    }
    if (costAmmo) MinusAmmo(1);
}

float RangedAttackBase::FanYaw(float aim, float step, int count, int index) {
    // Half of the gaps lie on each side of the aim. Four shots at a step of 15 fly at -22.5, -7.5,
    // 7.5 and 22.5 degrees from it.
    return aim - step * (count - 1) / 2 + step * index;
}

// Single shots

bool RangedAttackBase::BeginShot() {
    if (!CanFire()) return false;
    if (m_SFXShoot) m_SFXShoot->PlaySFX();
    return true;
}

Shared<ProjectileSettings> RangedAttackBase::MakeShotSettings() const {
    return MakeShared<ProjectileSettings>(*m_Settings, m_AimingSettings);
}

Shared<ProjectileSettings> RangedAttackBase::MakeVolleySettings() const {
    const Shared<ProjectileSettings> settings = MakeShotSettings();
    // m_PierceObstacle enters here, so records taken straight from MakeShotSettings or
    // MakeSplitSettings don't carry it.
    settings->pierceObstacle = m_PierceObstacle;
    return settings;
}

Shared<ProjectileSettings> RangedAttackBase::MakeSplitSettings(int count) const {
    const Shared<ProjectileSettings> settings = MakeShotSettings();
    // The count must not be 0; the callers raise it to at least 1. Damage of 30 split over three
    // shots gives 10 each.
    settings->atk /= count;
    settings->knockback /= count;
    return settings;
}

void RangedAttackBase::Launch(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings, Ref<SceneObject> point,
                              Quat rotation, int spreadIndex) {
    m_Owner->AtksController()->SpawnProjectile(prefab, std::move(settings), point, rotation, spreadIndex)->Fire(point);
}

Ref<ProjectileBase> RangedAttackBase::Hold(Ref<ProjectileBase> held, Shared<ProjectileSettings> settings,
                                           Ref<SceneObject> parent, Quat rotation) {
    // The prefab matters only for the first call. Later calls reuse the held copy, even if another
    // clip was drawn, so the caller has to keep the returned reference.
    if (!held) held = Clone(GetProjectilePrefab(), parent);
    const AttacksController& controller = *m_Owner->AtksController();
    held->SetLayer(controller.AttackLayer(), controller.AttackTag());
    // Parent, position and rotation are set again on each call, since the next clip may use
    // another firing point. Init then hands over the new settings, and firing is left to the
    // caller.
    held->Owner().SetParent(parent);
    held->Owner().SetPosition(GetFiringPoint()->Position());
    held->Owner().SetRotation(rotation);
    held->Init(std::move(settings), m_Owner);
    return held;
}

float RangedAttackBase::BeamLength() const {
    return mLaser ? mLaser->Range() : ShotRange();
}

}  // namespace BW::GamePlay
