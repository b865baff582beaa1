#pragma once

#include "characters/base/CharacterBase.h"
#include "characters/enemies/EnemySettings.h"
#include "characters/enemies/EnemyState.h"
#include "characters/sensors/PhysicRaycaster.h"
#include "data/events/BattleEvents.h"

namespace BW::GamePlay {

class CharacterDeathFX;
class CharacterHitFX;
class EnemySensor;
class IEnemyBehaviour;

/// An enemy. It grows into the arena, and from then on runs one behaviour at a time.
class EnemyController : public CharacterBase {
public:
    using Settings = EnemySettings;

    /// How far ahead of a running target it heads.
    static constexpr float INTERCEPT_DISTANCE = 6;

    static void Describe(Fields<EnemyController>& fields);

    // Set-up, for each spawn. A standalone enemy belongs to no wave.

    using CharacterBase::Init;
    virtual void Init(const EnemyDefinition& definition, int level, bool standalone);
    virtual void Init(Shared<Settings> spawn, bool standalone);
    void SetWaveInfo(int areaId, int waveIndex);

    bool IsStandalone() const { return m_IsStandalone; }
    int WaveIndex() const { return m_WaveIndex; }
    int AreaId() const { return m_AreaId; }

    // States

    /// It has finished appearing.
    bool StartedStateMachine() const { return m_StartedStateMachine; }
    /// Takes an EnemyState. An attack that is not available turns into SURROUND.
    bool SetState(int state) override;
    bool EnterDefaultState() { return SetState(static_cast<int>(defaultState)); }

    // Life

    /// One that comes from its pool still reads as dead while it appears.
    bool IsDead() const override { return m_CurState == EnemyState::DEAD; }
    bool Damagable() const override;
    bool GetHit(const AttackInfo& attack, Vec3 hitPosition) override;
    void Die() override;
    void SetCurrentHP(float hp) { SetCurHP(hp); }
    void PlayDeadFX();

    // Stats

    float GetDodgeChance() const override;
    float GetMoveSpeed() const override;
    bool IsMoving() const override;
    IDs::EquipmentType WeaponType() const override { return {}; }
    bool IsFullLife() const override { return m_CurHP >= m_MaxHP; }
    bool IsLastLife() const override { return false; }

    // Finding the hero

    /// Empty for an enemy that always knows where the hero is.
    Ref<EnemySensor> Sensor() const { return m_Sensor; }
    virtual List<Ref<CharacterBase>> GetTargets() const;
    /// Makes whoever it finds its target, and enters that state.
    Ref<CharacterBase> ScanTarget(int nextState);
    // A sensor that looks forgets the old target first.
    Ref<CharacterBase> ScanFront();
    Ref<CharacterBase> ScanAround();
    Ref<CharacterBase> ScanUnlimited() const;
    /// Enters that state if it hears something at the position.
    bool ScanAlert(Vec3 position, int nextState);

    // Attacking

    /// Makes an attack that it could use the current one.
    virtual bool GetAvailableAttack();
    bool CurrentAttackIsReady() const;
    /// Looks for the hero, and attacks if it can or surrounds if it cannot. True for an attack.
    bool CheckForAttack();
    virtual Vec3 GetPositionToAttack() const;
    /// A spot a few steps away from the target, or to one side.
    Vec3 GetCoverPosition() const;
    /// Unless the angle is global, it counts from the root's yaw.
    static Vec3 DirFromAngle(float angle, bool global, const SceneObject& root);

    /// Entered on starting to work, and on losing the target.
    EnemyState::State defaultState = EnemyState::State::Idle;
    Shared<Settings> settings;
    /// Once for each spawn, when it has finished appearing.
    Event<> onStartWorking;

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;

    /// The appearance.
    virtual void Prepare();
    virtual bool ValidateNextState(int state) const;
    virtual Shared<IEnemyBehaviour> GetOrCreateBehaviour(int state);
    virtual Shared<IEnemyBehaviour> CreateBehaviour(int state);
    virtual void OnBattleStateChanged(BattleStateChangedEvent event);

    Ref<EnemySensor> m_Sensor;
    bool m_StartedStateMachine = false;

private:
    void ResetStats();
    void ShowTutorialPointer();
    void StartWorking();
    bool IsParalyzed() const { return m_Stats->paralyzed > 0; }
    bool CanScan() const { return m_Sensor && m_CurState != EnemyState::NONE && !IsDead(); }

    void RefreshMoveSpeed();
    void OnEnemyModChanged(const Mod& mod);
    void OnEnemyModsChanged(const List<Mod>& mods);
    void OnMoveSpeedChanged(EnemyMoveSpeedChangedEvent) { RefreshMoveSpeed(); }

    Ref<CharacterHitFX> m_TransitionVFX;
    Ref<CharacterDeathFX> m_DeathEffect;

    /// Those that this spawn has needed so far.
    List<Shared<IEnemyBehaviour>> m_RunningBehaviours;
    Shared<IEnemyBehaviour> m_CurrentBehaviour;
    RoutineHandle m_UpdateCoroutine;
    Tween m_Appearance;

    PhysicRaycaster m_ObstacleCaster;
    /// Where it last knew the target, or an attacker, to be.
    Vec3 m_MarkedDestination;
    bool m_IsStandalone = false;
    int m_WaveIndex = 0;
    int m_AreaId = 0;
    /// The tutorial's marker.
    Ref<SceneObject> m_Pointer;
};

}  // namespace BW::GamePlay
