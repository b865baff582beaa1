#pragma once

#include "combat/attacks/AttackBase.h"
#include "combat/damage/DamagerSettings.h"
#include "framework/audio/SFXSource.h"

namespace BW {
class WeaponLaserSight;
}

namespace BW::GamePlay {

class ProjectileBase;

/// An attack that fires a volley at each strike of its clip. The clip that it drew picks the firing point and the
/// shot; a list that is too short repeats its last entry.
class RangedAttackBase : public AttackBase {
public:
    /// Between shots that fly side by side.
    static constexpr float PARALLEL_BULLET_GAP = 1;
    /// How far behind the volley the additional shots start.
    static constexpr float MULTI_BULLET_GAP = 2;

    static void Describe(Fields<RangedAttackBase>& fields);

    void Init(Ref<CharacterBase> controller, Shared<AttackSettings> settings) override;
    bool IsMelee() const override { return false; }
    bool AttackThoughHole() const override { return true; }
    bool AttackThoughObstacle() const override { return false; }

    void OnAttackStart() override {}
    void OnAttack() override { Shoot(GetAtkAngle(), true); }
    void OnAttackEnd() override { m_IsAttacking = false; }
    bool CheckForReload() override;

    /// Abilities replace these with changed copies.
    List<Ref<ProjectileBase>>& ProjectilesPrefab() { return m_ProjectilesPrefab; }

protected:
    bool PlayAttackAnimation() override;
    virtual void InitLasers();
    virtual Ref<SceneObject> GetFiringPoint() const;
    virtual Ref<ProjectileBase> GetProjectilePrefab() const;

    // Angles are yaws. A spread angle is the step from shot to shot; 0 makes a ring.

    virtual void Shoot(float /*angle*/, bool /*costAmmo*/) {}
    /// One shot, or a row of them.
    virtual void ShootNormal(float shootAngle, bool costAmmo);
    /// A fan.
    virtual void ShootSpread(float shootAngle, float spreadAngle, bool costAmmo);
    /// A row, and a fan round it.
    virtual void ShootHybrid(float shootAngle, float spreadAngle, bool costAmmo);
    /// The shots that trail a volley.
    void AdditionalShoot(float angle, bool costAmmo);

    /// Sounds the shot, if the attack can fire.
    bool BeginShot();
    /// A new record for the present aim.
    Shared<ProjectileSettings> MakeShotSettings() const;
    /// The same, with one shot's damage and push shared out among `count`.
    Shared<ProjectileSettings> MakeSplitSettings(int count) const;
    /// Spawns a shot at the point, and fires it.
    void Launch(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings, Ref<SceneObject> point, Quat rotation,
                int spreadIndex = 0);
    /// Readies a beam or a flame at the firing point, and makes it if there is none yet. It is the attack's own copy:
    /// the pools would take one of theirs back between areas, and hand it to somebody else.
    Ref<ProjectileBase> Hold(Ref<ProjectileBase> held, Shared<ProjectileSettings> settings, Ref<SceneObject> parent,
                             Quat rotation);
    /// As far as the sight shows.
    float BeamLength() const;
    /// The yaw of one shot of a fan that is centred on `aim`.
    static float FanYaw(float aim, float step, int count, int index);
    static float StepOrRing(float spreadAngle, int count) { return spreadAngle != 0 ? spreadAngle : 360.0f / count; }
    /// How far its shots fly.
    float ShotRange() const { return GetRange() * ProjectileSettings::kRangeFactor; }

    // The sight and the sounds may be absent.
    Ref<WeaponLaserSight> mLaser;
    bool m_ActiveLaser = false;
    Ref<SFXSource> m_SFXShoot;
    Ref<SFXSource> m_SFXReload;
    /// Without any, the owner's usual attack clip plays.
    List<std::string> m_Animations;
    List<Ref<SceneObject>> m_FiringPoints;
    List<Ref<ProjectileBase>> m_ProjectilesPrefab;
    bool m_LoopableAnimation = true;
    float m_SpreadAngle = 15;
    bool m_PierceObstacle = false;
    int m_AnimationIndex = 0;

private:
    Shared<ProjectileSettings> MakeVolleySettings() const;
    void FireRow(const Shared<ProjectileSettings>& settings, float yaw);
    void FinishVolley(float angle, bool costAmmo);
};

}  // namespace BW::GamePlay
