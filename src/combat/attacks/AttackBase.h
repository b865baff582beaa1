#pragma once

#include "combat/attacks/AimingSettings.h"
#include "combat/attacks/AttackSettings.h"
#include "framework/timers/MiscTimer.h"

namespace BW::GamePlay {

class CharacterBase;

/// One attack of a character, with its ammunition and its aim. A cycle runs from TriggerAttack to the end of the
/// attack clip, whose three events the attacks controller passes on.
class AttackBase : public Component {
public:
    static void Describe(Fields<AttackBase>& fields);

    /// Fills the magazine. A running reload goes on.
    virtual void Init(Ref<CharacterBase> controller, Shared<AttackSettings> settings);
    /// New numbers. A larger magazine is only filled by the next reload.
    virtual void Refresh(Shared<AttackSettings> settings);

    bool Initialized() const { return m_Initialized; }
    /// The character whose attack it is.
    Ref<CharacterBase> Controller() const { return m_Owner; }
    const Shared<AttackSettings>& Settings() const { return m_Settings; }
    float GetRange() const { return m_Settings->range; }
    int MaxHPCondition() const { return m_Settings->condition.maxHP; }

    virtual bool IsMelee() const = 0;
    // Whether it reaches a target across a gap in the floor, and behind a wall.
    virtual bool AttackThoughHole() const = 0;
    virtual bool AttackThoughObstacle() const = 0;

    // The cycle

    /// Not const: some attacks look for room to move, and keep what they find.
    virtual bool CanAttack();
    bool CheckHPCondition() const;
    /// True without a target.
    virtual bool IsTargetInRangeAttack(Ref<SceneObject> target) const;
    virtual bool TriggerAttack(const AimingSettings& aim);
    bool IsAttacking() const { return m_IsAttacking; }
    /// Since it last became the current attack.
    bool JustTriggered() const { return m_JustTriggered; }

    virtual void OnAttackStart() = 0;
    /// The moment at which the clip strikes.
    virtual void OnAttack() = 0;
    virtual void OnAttackEnd() = 0;
    /// Breaks a running cycle off, at the cost of what is in the magazine.
    virtual void CancelAttack();
    /// Its owner has died, or its object was switched off: stops all that it has running, at no cost.
    /// While a scene is torn down, the owner and the pools may be gone already.
    virtual void Abandon() { m_IsAttacking = false; }

    /// Told every frame, on the hero.
    virtual void OnMoving(bool /*moving*/) {}
    // It becomes the current attack, and stops being it.
    virtual void OnOpen() {}
    virtual void OnClose() { m_JustTriggered = false; }
    /// The yaw to fire at. The hero's is off by chance, according to its accuracy.
    virtual float GetAtkAngle();
    void RefreshAtksPerSecond();

    // Ammunition

    int Magazine() const { return m_Magazine; }
    int MaxMagazine() const { return m_Settings->magazine; }
    int ReservedAmmo() const { return m_ReservedAmmo; }
    bool InfinityAmmo() const { return m_Settings->maximumAmmo <= 0; }
    bool OutOfAmmo() const { return !InfinityAmmo() && m_Magazine <= 0 && m_ReservedAmmo <= 0; }
    float ReloadTime() const { return m_Settings->reloadTime; }
    const MiscTimer& ReloadTimer() const { return m_ReloadTimer; }

    /// False when there was nothing to spend. An empty magazine starts a reload.
    virtual bool MinusAmmo(int rounds);
    /// True when an empty magazine was refilled, or now will be.
    virtual bool CheckForReload();
    /// Refills the magazine at once.
    void ResetMargazine();
    /// Makes a running reload end when one of the present length would.
    void RefreshReloadTime();
    // These add to a limited reserve.
    void AddAmmo(float rounds);
    void AddAmmoPercent(float percent);
    void OnEquipped();

    /// Seconds of battle before its first use. A pooled owner does not wait again.
    float delayStart = 0;
    /// Degrees a second at which its owner turns while it aims; 0 leaves that to the behaviour.
    int rotationSpeed = 0;
    /// With true as a timed reload starts, and false as it ends.
    Event<bool, const MiscTimer&> onReload;
    Event<AttackBase&> onAmmoCapacityChanged;
    Event<AttackBase&> onOutOfAmmo;
    Event<AttackBase&> onInitialized;

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { Abandon(); }

    /// True when the clip has started.
    virtual bool PlayAttackAnimation() = 0;
    /// Plays a clip of the owner's at the attack's rate; without a name, its usual attack.
    bool PlayClip(const std::string& name, bool loopable);
    void BeginCycle(const AimingSettings& aim);
    /// Empties the magazine.
    void RemoveAmmo();

    /// Initialised, in a battle that runs. Its timers count only then.
    bool IsLive() const;
    /// There is something in the magazine, and the cycle was not cancelled.
    bool CanFire() const { return m_Magazine > 0 && !m_Canceled; }

    Ref<CharacterBase> m_Owner;
    /// A listener of the events above may replace it in mid-volley.
    Shared<AttackSettings> m_Settings;
    /// Also times the start delay.
    MiscTimer m_ReloadTimer;
    AimingSettings m_AimingSettings;
    int m_Magazine = 0;
    int m_ReservedAmmo = 0;
    bool m_Initialized = false;
    bool m_IsAttacking = false;
    bool m_JustTriggered = false;
    bool m_Canceled = false;

private:
    /// What a full magazine can hold of the ammunition that is allowed.
    int Capacity() const;
    void Refill();
    void FinishReload();
    void OnAmmoSpent();
};

}  // namespace BW::GamePlay
