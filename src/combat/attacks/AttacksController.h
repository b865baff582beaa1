#pragma once

#include "combat/attacks/AimingSettings.h"
#include "framework/timers/MiscTimer.h"

namespace BW::Data {
struct ActiveSkillDefinition;
struct EnemyAttackDefinition;
}  // namespace BW::Data

namespace BW::GamePlay {

class ActiveSkillBase;
class AttackBase;
class CharacterBase;
class DamagerComponent;
class ExplosionController;
class ProjectileBase;
struct ExplosionSetings;
struct ProjectileSettings;

/// All that a character attacks with: its attacks, its active skills and its contact damager, which it finds at or
/// below its own object. It chooses among them, passes the clips' events on, and spawns what they fire.
class AttacksController : public Component {
public:
    static void Describe(Fields<AttacksController>& fields);

    Ref<CharacterBase> OwnerCharacter() const { return mOwner; }
    // What every damager of this character is given.
    int AttackLayer() const { return mAttackLayer; }
    const std::string& AttackTag() const { return mAttackTag; }

    /// While it is off, nothing is triggered and the clips' events go unheard.
    void Active(bool active);
    bool IsActive() const { return m_Active; }

    // Attacks

    /// Arms each attack whose object a definition names, and switches the others off.
    void InitAttacks(const List<EnemyAttackDefinition>& definitions);
    /// 0 switches the contact damager off.
    void InitContactAttack(float contactDmg);

    const List<Ref<AttackBase>>& Attacks() const { return mAttacks; }
    Ref<AttackBase> CurAttack() const { return m_CurAttack; }
    bool ActiveMelee() const;
    /// Adds it to the list if need be, and makes it current.
    void ActiveAttack(Ref<AttackBase> attack);
    void SetCurAttack(Ref<AttackBase> attack);

    /// What an enemy should use next; empty when nothing is ready. Attacks take turns, and those that are kept for
    /// the lowest health come first.
    Ref<AttackBase> GetAvaiableAttack(Ref<SceneObject> target) const;
    bool HasAvailableAttack() const;
    /// Of the first attack, while none is current.
    float GetCurAttackRange() const;
    bool IsTargetInRangeAttack(Ref<SceneObject> target) const;
    /// At the owner's target; empty without one.
    AimingSettings GetAimSettings() const;

    virtual bool CanAttack() const;
    virtual bool TriggerAttack(const AimingSettings& aim);
    void CancelAllAttacks();

    // Ammunition

    void ResetMagazine();
    void RefreshReloadTime();
    void RefreshAtksPerSecond();
    void AddAmmo(float rounds);
    void AddAmmoPercent(float percent);
    /// Of the first two attacks, the one that is not in hand; empty with fewer.
    Ref<AttackBase> GetAmmo2() const;

    // Skills

    /// Empty when no skill's object has that name.
    Ref<ActiveSkillBase> InitActiveSkill(const std::string& controllerName, Shared<ActiveSkillDefinition> skillData,
                                         int level);
    void RefreshSkills();
    /// In the order in which they were initialised.
    const List<Ref<ActiveSkillBase>>& ActiveSkillsCtrl() const { return m_ActiveSkillsCtrl; }
    bool SkillIsAttacking() const;
    bool CanTriggerSkill() const;
    virtual bool TriggerSkill(int index);
    /// Without a name, the first skill that can fire.
    virtual bool TriggerSkill(const std::string& idString);

    // Spawning. What these give is armed for the owner's side; the caller fires it or sets it off.

    Ref<ProjectileBase> SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings, Vec3 position,
                                        Quat rotation, int spreadIndex = 0);
    Ref<ProjectileBase> SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings, Vec3 position,
                                        Vec3 direction, int spreadIndex = 0);
    Ref<ProjectileBase> SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings,
                                        Ref<SceneObject> from, Quat rotation, int spreadIndex = 0);
    Ref<ProjectileBase> SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings,
                                        Ref<SceneObject> from, Vec3 direction, int spreadIndex = 0);
    void ReleaseProjectile(Ref<ProjectileBase> projectile, float delay = 0, bool reparent = false);
    Ref<ExplosionController> SpawnExplosion(Ref<ExplosionController> prefab, Shared<ExplosionSetings> settings,
                                            Vec3 position);

    // The first three are those of the current attack.
    Event<bool, const MiscTimer&> onReload;
    Event<AttackBase&> onAmmoCapacityChanged;
    Event<AttackBase&> onOutOfAmmo;
    /// With the new current attack, which may be none.
    Event<Ref<AttackBase>> onAttackChanged;

protected:
    void OnValidate() override;
    void OnStart() override;

private:
    void ReadAttackLayer(const Reader& reader);
    bool FireSkill(Ref<ActiveSkillBase> skill);
    void OnOwnerStateChanged(int state);

    void OnAttackStart();
    void OnAttack();
    void OnAttackEnd();
    void Forward(void (ActiveSkillBase::*toSkill)(), void (AttackBase::*toAttack)());

    void RelayReload(bool reloading, const MiscTimer& timer) { onReload.Raise(reloading, timer); }
    void RelayAmmoChanged(AttackBase& attack) { onAmmoCapacityChanged.Raise(attack); }
    void RelayOutOfAmmo(AttackBase& attack) { onOutOfAmmo.Raise(attack); }

    Ref<CharacterBase> mOwner;
    /// Content writes "attackLayer" and a name.
    int mAttackLayer = 0;
    std::string mAttackTag;
    List<Ref<AttackBase>> mAttacks;
    /// Every skill that the character could be given.
    List<Ref<ActiveSkillBase>> mActiveSkills;
    /// May be absent.
    Ref<DamagerComponent> mPassiveDamager;

    bool m_Active = false;
    Ref<AttackBase> m_CurAttack;
    List<Ref<ActiveSkillBase>> m_ActiveSkillsCtrl;
    /// The last one that fired.
    Ref<ActiveSkillBase> m_CurSkillAttack;
};

}  // namespace BW::GamePlay
