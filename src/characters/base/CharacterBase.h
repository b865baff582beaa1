#pragma once

#include "characters/base/CharacterType.h"
#include "combat/damage/AttackInfo.h"
#include "data/stats/IStatsOwner.h"
#include "data/stats/TotalStats.h"
#include "engine/animation/Tween.h"
#include "framework/Namespaces.h"

namespace Engine {
class PathAgent;
class RigidBody;
}  // namespace Engine

namespace Orvik::Common {
class MiscTimer;
}

namespace BW::GamePlay {

class AttackBase;
class AttacksController;
class ICharacterAnimator;
struct AimingSettings;

/// What the hero and the enemies share: hit points, stats, a target, taking hits, turning, and the path agent.
class CharacterBase : public Component, public IStatsOwner {
public:
    static void Describe(Fields<CharacterBase>& fields);

    /// Makes it live. Subclasses call it from their own set-up.
    virtual void Init();
    bool Initialized() const { return m_Initialized; }
    CharacterType CharType() const { return m_CharType; }
    int CurState() const { return m_CurState; }
    virtual bool SetState(int state);

    Ref<AttacksController> AtksController() const { return m_AtksController; }
    Ref<ICharacterAnimator> AnimController() const { return m_CharAnimator; }
    Ref<SceneObject> CharacterModel() const { return m_CharacterModel; }
    Ref<PathAgent> PathFinding() const { return m_PathFinding; }
    Ref<RigidBody> GetRigidBody() const { return m_RigidBody; }
    Ref<Collider> GetCollider() const { return m_Collider; }
    bool IsFlyingUnit() const { return m_FlyingUnit; }

    // Hit points

    float CurrentHP() const { return m_CurHP; }
    float MaxHP() const { return m_MaxHP; }
    /// Calls Die on reaching 0.
    virtual void SetCurHP(float hp);
    /// Leaves the present hit points as they are.
    virtual void SetCurMaxHP(float hp);
    virtual bool IsDead() const = 0;
    virtual void Die();

    // Taking hits

    /// False when the hit was dodged or ignored.
    virtual bool GetHit(const AttackInfo& incoming, Vec3 hitPosition);
    virtual bool Damagable() const { return true; }
    /// Percent.
    virtual float GetDodgeChance() const = 0;
    /// Asked when the dodge roll has failed.
    virtual bool TriggerSecretDodge() { return false; }
    /// True when it was pushed. Pushes within four frames add up.
    virtual bool KnockBack(Vec3 direction, float force);
    /// `chance` and `moveSpeedDec` are percents.
    void Paralyze(float chance, float duration, float moveSpeedDec);
    /// Seconds for which it still reels from a push.
    float KnockbackDuration() const { return m_KnockbackDuration; }
    /// The last hit that it did not dodge; all zero before the first.
    const AttackInfo& LastAttack() const { return m_LastAttack; }
    /// `type` is a StatusTextType.
    void ShowHeadText(int type, std::string_view content);

    // Attacking

    virtual bool TriggerAttack(const AimingSettings& aim);
    /// One of its own attacks has hit.
    virtual void HitTarget(Ref<SceneObject> /*target*/, bool /*targetIsDead*/) {}
    bool ActiveMelee() const;
    /// The yaw along which it attacks.
    virtual float GetAtkAngle() const { return RotatableTransform().Yaw(); }

    // The target

    bool FoundTarget() const { return m_FoundTarget; }
    Ref<SceneObject> CurTarget() const { return m_CurTarget; }
    Ref<CharacterBase> CurTargetCharacter() const { return m_CurTargetCharacter; }
    /// No target leaves CurTargetCharacter as it was; RemoveTarget clears both.
    virtual void SetTarget(Ref<SceneObject> target);
    virtual void SetTargetCharacter(Ref<CharacterBase> character);
    virtual void RemoveTarget();
    /// While locked, SetTarget does not replace a living target.
    void SetLockTarget(bool locked) { m_LockTarget = locked; }
    bool IsTargetLocked() const { return m_LockTarget; }
    /// While locked, it does not turn to its target by itself.
    void LockAutoLookingAtTarget(bool locked) { m_StopAutoLookingTarget = locked; }
    bool StopAutoLookingTarget() const { return m_StopAutoLookingTarget; }

    // Stats

    TotalStats& GetStats() override { return *m_Stats; }
    /// Set-up replaces the sheet, so whoever listens to one keeps this.
    const Shared<TotalStats>& Stats() const { return m_Stats; }
    void AddMod(int modId, const List<float>& values) { m_Stats->AddMod(modId, values); }
    void AddMods(const List<Mod>& mods) { m_Stats->AddMods(mods); }
    void RemoveMod(int modId, const List<float>& values) { m_Stats->RemoveMod(modId, values); }
    void RemoveMods(const List<Mod>& mods) { m_Stats->RemoveMods(mods); }
    void AddCicleMod(int sourceId, int modId, float value, float duration, float cooldown) {
        m_Stats->AddCircleMod(sourceId, modId, value, duration, cooldown);
    }
    void AddCicleMod(int sourceId, int modId, const List<float>& values, float duration, float cooldown) {
        m_Stats->AddCircleMod(sourceId, modId, values, duration, cooldown);
    }
    bool RemoveCircleMod(int sourceId, int modId) { return m_Stats->RemoveCicleMod(sourceId, modId); }
    void AddLinkedMod(int sourceId, int modId, float value) { m_Stats->AddLinkedMod(sourceId, modId, value); }
    void AddLinkedMod(int sourceId, int modId, const List<float>& values) {
        m_Stats->AddLinkedMod(sourceId, modId, values);
    }
    bool RemoveLinkedMod(int sourceId, int modId) { return m_Stats->RemoveLinkedMod(sourceId, modId); }

    // Moving

    virtual float GetMoveSpeed() const = 0;
    virtual bool IsMoving() const { return m_CurVelocity.x != 0 || m_CurVelocity.z != 0; }
    /// As measured over the last physics step.
    const Vec3& Velocity() const { return m_CurVelocity; }
    /// Where it will be that many frames from now.
    Vec3 PredictPosition(float frames) const { return Owner().Position() + m_CurVelocity * frames * Time::Delta(); }
    /// Ignores height.
    bool InsideArea(Vec3 bottomLeft, Vec3 topRight) const;
    /// A locked hero ignores the joystick.
    void LockControl(bool locked);

    /// The agent runs only while it is unlocked and the battle runs. It starts locked.
    virtual void LockPathFinding(bool locked);
    void ActivePathfinding(bool active);
    void SetDestination(Vec3 position);
    virtual bool ReachDestination(Vec3 position, float offset) const;
    /// Whether it is within `offset` of arriving at the agent's destination.
    bool ReachDestination(float offset) const;

    // Turning. Speeds are in degrees a second.

    virtual SceneObject& RotatableTransform() const { return Owner(); }
    /// Turns by one frame's worth, and tells whether it now faces the point.
    bool LookAtTarget(Vec3 destination, float speed) { return TurnTowards(destination, speed * Time::Delta()); }
    /// The same, by one physics step's worth.
    virtual bool LookAtTargetFixed(Vec3 destination, float speed);
    /// At once.
    void LookAtTarget(Vec3 destination);
    /// In unscaled time.
    void LookAtSmooth(Vec3 destination, float duration, Action<> onComplete);
    void RotateRandomly();
    // These replace the turn that `tween` holds.
    void RotateRandomlyAsync(Action<> onComplete, Tween& tween);
    void RotateToAsync(Vec3 direction, Action<> onComplete, Tween& tween);
    void RotateToAsync(float angle, Action<> onComplete, Tween& tween);

    // The body

    /// Without collision it still stands on the ground, but no attack reaches it.
    virtual void EnableCollision(bool enabled);
    void EnableStandCollider(bool enabled);
    /// Half the width and height of the main collider; a round one gives its radius for both.
    void GetColliderSize(Vec2& size, Vec3& center) const;
    /// Sinks the model into the ground.
    Tween DrownBody(float delay, float duration, float depth);

    Event<int> onStateChanged;
    /// With the attack value, or 0 for a dodge.
    Event<float> onGetHit;
    /// With the change.
    Event<float> onHPChanged;
    /// Raised before the new maximum is stored.
    Event<float> onMaxHPChanged;

    /// An enemy's IDs::EnemyID, from its template.
    int id = 0;

protected:
    /// False where there is no battle.
    static bool IsBattleRunning();

    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    virtual void OnAttackReload(bool reloading, const MiscTimer& timer);
    virtual void OnAtkOutOfAmmo(AttackBase& /*attack*/) {}

    Ref<AttacksController> m_AtksController;
    Ref<ICharacterAnimator> m_CharAnimator;
    Ref<SceneObject> m_CharacterModel;
    Ref<RigidBody> m_RigidBody;
    Ref<Collider> m_Collider;
    Ref<Collider> m_StandCollider;
    Ref<PathAgent> m_PathFinding;
    bool m_FlyingUnit = false;
    /// Of the main collider, while collision is on. Content writes "defaultLayer" and a name.
    int mDefaultLayer = 0;
    Vec2 m_Size;

    bool m_Initialized = false;
    float m_CurHP = 0;
    float m_MaxHP = 0;
    CharacterType m_CharType = CharacterType::Player;
    Shared<TotalStats> m_Stats = MakeShared<TotalStats>(this);
    int m_CurState = 0;
    /// Kept in place, as every hit writes it.
    AttackInfo m_LastAttack;

    Vec3 m_PrePosition;
    Vec3 m_CurVelocity;
    bool m_FoundTarget = false;
    Ref<SceneObject> m_CurTarget;
    Ref<CharacterBase> m_CurTargetCharacter;
    bool m_StopAutoLookingTarget = false;
    bool m_ControlLocked = false;
    bool m_LockTarget = false;
    bool m_PathfindingLocked = true;

    // Seconds left.
    float m_KnockbackDuration = 0;
    float m_DodgeMoment = 0;

    Tween mRotateTweener;

private:
    void ReadDefaultLayer(const Reader& reader) { mDefaultLayer = Layers::Read(reader); }
    bool Dodges(const AttackInfo& attack);
    bool IsKilledOutrightBy(const AttackInfo& attack) const;
    bool IsKeptAlive() const;
    void ShowDamage(const AttackInfo& attack, bool instantKill);
    bool TurnTowards(Vec3 destination, float degrees);

    std::optional<float> m_LastTimeParalyzed;
    /// The pushes of the present window, and the frames that it has lasted.
    float m_KnockbackImplusedForce = 0;
    int m_KnockbackImulsedFrame = 0;
    /// What the last turn answered.
    bool m_FacesDestination = false;
};

}  // namespace BW::GamePlay
