#pragma once

#include "combat/projectiles/ProjectileShot.h"
#include "combat/projectiles/hybrid/ProjectileHitDivided.h"
#include "combat/projectiles/hybrid/ProjectileHitExplosion.h"
#include "combat/projectiles/hybrid/ProjectileMoveCurved.h"
#include "combat/projectiles/hybrid/ProjectileMoveHoming.h"
#include "combat/projectiles/hybrid/ProjectileMoveLazer.h"
#include "combat/projectiles/hybrid/ProjectileMoveRotateArround.h"
#include "combat/projectiles/hybrid/ProjectileMoveThrowed.h"

namespace BW::GamePlay {

/// The configurable shot. Its move type picks one of its ways to fly, and it may split or explode. Abilities change
/// all of these, on templates and on shots in flight.
class ProjectileHybrid : public ProjectileShot {
public:
    enum class MoveType {
        MOVE_BASIC,
        MOVE_HOMING,
        MOVE_CURVED,
        MOVE_THROWED,
        MOVE_ROTATE_ARROUND,
        MOVE_HOMING_STRAIGHT,
        MOVE_LAZER,
    };
    using enum MoveType;

    static void Describe(Fields<ProjectileHybrid>& fields);

    void Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) override;
    void SetLayer(int layer, const std::string& tag) override;
    void Fire(Ref<SceneObject> root) override;
    void Release() override;
    AttackInfo GetAttackInfo(int dmgPercent) override;

    MoveType MoveTyp() const { return m_MoveType; }
    void SetMoveType(MoveType moveType);
    /// Back to the type that it had at its first Init, if it has had one.
    void SetDefaultMoveType();

    ProjectileHitExplosion& HitExplosion() { return m_HitExplosion; }
    ProjectileHitDivided& HitDivided() { return m_HitDivided; }
    ProjectileMoveThrowed& MoveThrowed() { return m_MoveThrowed; }
    ProjectileMoveRotateArround& MoveRotateArround() { return m_MoveRotateArround; }
    ProjectileMoveLazer& MoveLazer() { return m_MoveLazer; }

    /// Seconds. Straight shots end by view and range instead.
    float LifeTime() const { return m_LifeTime; }
    void SetLifeTime(float seconds) { m_LifeTime = seconds; }

    /// Where its parts and explosions appear: a laser's end, or else its own place.
    Vec3 FinalPosition() const;

    /// Turns it back, if its move type can.
    void ReturnOwner();
    bool ReturningOwner() const { return m_ReturningOwner; }
    /// Faces a living owner, and tells whether it has arrived.
    bool HeadForOwner();
    bool IsOwnerAlive() const;

    /// The body that suits its move type and modifiers.
    Ref<SceneObject> GetCurrentBody() const;
    void ChangeBody(Ref<SceneObject> body);

protected:
    void OnAssembled() override;
    void OnValidate() override;
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool IsStoppedBy(const SceneObject& other) const override;
    void CollideCharacter(Ref<SceneObject> targetHit, Vec3 damagedPos, CharacterType type) override;
    void Collide(Vec3 contactPoint, Quat rotation, bool destruct) override;
    void Ricochet() override;
    void Pierce() override;
    void OnPiercesSpent() override;
    Ref<SceneObject> TrailHome() override { return m_CurBody; }

private:
    /// These tell whether the flight is over.
    bool StepFlight();
    bool StepBasic();
    bool CheckLimits();

    // What a flight reads each frame, and a hit besides, comes first and together: a thousand shots in flight no longer
    // stay in the caches, and each block of memory that a frame or a hit touches is a miss.

    MoveType m_MoveType = MOVE_BASIC;
    float m_LifeTimeTemp = 0;
    bool m_ReturningOwner = false;
    bool m_OutOfBounds = false;
    /// At the end of its range it flies back.
    bool m_ReturnOwner = false;
    /// Otherwise it flies on when its pierces are spent.
    bool m_DestroyOnHitCharacter = true;
    ProjectileHitDivided m_HitDivided;
    ProjectileHitExplosion m_HitExplosion;
    ProjectileMoveRotateArround m_MoveRotateArround;
    ProjectileMoveThrowed m_MoveThrowed;

    Ref<SceneObject> m_BodyDefault;
    float m_LifeTime = 5;
    ProjectileMoveHoming m_MoveHoming;
    ProjectileMoveCurved m_MoveCurved;
    ProjectileMoveHomingStraight m_MoveHomingStraight;
    ProjectileMoveLazer m_MoveLazer;

    /// Listed, so that a copy knows which of its bodies is showing.
    Ref<SceneObject> m_CurBody;
    std::optional<MoveType> m_DefaultMoveType;
};

}  // namespace BW::GamePlay
