#pragma once

#include "combat/attacks/AttacksController.h"
#include "data/ids/ModIds.h"
#include "framework/timers/MiscTimer.h"

namespace BW::Data {
class TotalStats;
}

namespace BW::GamePlay {

struct AttackSettings;

/// A skill that the player fires. Each use spends a charge, and the charges come back one by one as the hero moves.
/// An attack on the same object, if there is one, is fired with it.
class ActiveSkillBase : public Component {
public:
    static void Describe(Fields<ActiveSkillBase>& fields);

    /// It starts with every charge spent.
    virtual void Init(Ref<CharacterBase> owner, Shared<ActiveSkillDefinition> definition, int level);
    /// Takes up the hero's modifiers. A new charge time holds from the next charge.
    virtual void Refresh();

    bool Initialized() const { return m_Initialized; }
    const Shared<ActiveSkillDefinition>& KillDefinition() const { return m_SkillDefinition; }
    /// The definition's controller name, by which it is fired.
    const std::string& IdString() const;

    int MaxStack() const { return m_MaxStack; }
    /// The charges that are missing.
    int CurStack() const { return m_CurStack; }
    /// Of the charge that is being refilled; 1 when none is missing.
    float ChargeProgress() const;
    bool IsFullCharge() const { return m_FullCharge.value_or(false); }

    virtual bool CanTrigger();
    virtual bool TriggerSkill(const AimingSettings& aim);
    /// While it is, the clips' events come here instead of to the weapon.
    virtual bool IsAttacking() const;
    virtual void OnAttackStart();
    virtual void OnAttack();
    virtual void OnAttackEnd();

    /// A charge has begun to refill.
    Event<> onStartCharge;
    /// With whether no charge is missing, whenever that changes.
    Event<bool> onFullCharge;
    MiscTimer chargeTimer;

protected:
    void OnUpdate() override;

    void StartCharge();
    void CheckFullCharge();

    /// The nearest enemy that can be hurt and is not the owner's target; failing that, the first enemy that can be
    /// hurt, and when there is none, the owner's target.
    Ref<SceneObject> OtherTarget() const;

    // What these give is armed for the hero's side; the caller sets it off or fires it.
    Ref<ExplosionController> SpawnExplosion(Ref<ExplosionController> prefab, Shared<ExplosionSetings> settings,
                                            Vec3 position);
    /// From a position or an object, along a rotation or a direction.
    template <class From, class Heading>
    Ref<ProjectileBase> SpawnProjectile(Ref<ProjectileBase> prefab, Shared<ProjectileSettings> settings, From from,
                                        Heading heading, int spreadIndex = 0) {
        return Attacks().SpawnProjectile(prefab, std::move(settings), from, heading, spreadIndex);
    }

    Shared<ActiveSkillDefinition> m_SkillDefinition;
    int m_Level = 0;
    /// Seconds a charge, after modifiers.
    float m_ChargeTime = 0;
    /// Seconds for which its effect lasts.
    float m_Duration = 0;
    int m_MaxStack = 0;
    int m_CurStack = 0;
    /// Its own sheet, whose attack value is already a multiple of the weapon's.
    Shared<TotalStats> m_Stats;
    Ref<CharacterBase> m_Owner;
    Ref<AttackBase> m_AttackCtrl;
    bool m_Initialized = false;

private:
    AttacksController& Attacks() const;
    void ReadDefinition();
    void CombineWithCharacterMods(const List<IDs::GM>& groups);
    Shared<AttackSettings> MakeAttackSettings() const;
    void OnCharged();

    /// What was last reported.
    std::optional<bool> m_FullCharge;
};

}  // namespace BW::GamePlay
