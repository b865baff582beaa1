#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Moves its object by velocity and gravity; the solid colliders at and below it block it. It never tumbles: the
/// rotation is the game's to set. Writing the object's position teleports it. Deactivation clears the velocity.
class RigidBody final : public Component {
public:
    static void Describe(Fields<RigidBody>& fields);

    RigidBody();

    /// Where the last step left it. The object is shown between the last two steps, and may be a little behind.
    Vec3 Position() const;

    /// Teleports, at once.
    void SetPosition(const Vec3& position);

    /// Goes there in the next step, sliding along what is in the way, without changing the velocity.
    void MovePosition(const Vec3& position);

    const Vec3& Velocity() const { return m_Velocity; }
    void SetVelocity(const Vec3& velocity);

    /// An instant push that ignores mass.
    void AddVelocity(const Vec3& change) { SetVelocity(m_Velocity + change); }

    /// A kinematic body has no velocity and goes only where it is put. Others cannot push it.
    bool IsKinematic() const { return m_IsKinematic; }
    void SetKinematic(bool isKinematic);

    bool UsesGravity() const { return m_UseGravity; }
    void SetUseGravity(bool useGravity);

    /// Decides which of two bodies gives way.
    float Mass() const { return m_Mass; }

    /// Only scenery moves a steadfast body: another body that it meets is put out of its way, whatever its mass, and
    /// a kinematic one passes through it. Its own velocity still moves it.
    bool IsSteadfast() const { return m_Steadfast; }
    void SetSteadfast(bool steadfast) { m_Steadfast = steadfast; }

    /// The share of its velocity that it loses each second.
    float Drag() const { return m_Drag; }
    void SetDrag(float drag) { m_Drag = drag; }

    void OnFieldsChanged() override;

private:
    friend class PhysicsWorld;
    friend class Dynamics;

    /// What the last step did, and the point of it at which the object was last put.
    struct Travel {
        Vec3 from;
        Vec3 to;
        Vec3 shown;
    };

    void OnValidate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsDynamic() const { return m_Slot >= 0 && !m_IsKinematic; }
    bool IsOnItsTravel() const { return m_Travel && Owner().Position() == m_Travel->shown; }
    /// Nothing that a step does moves it, nor is there anything to show: it need not be visited until it changes.
    bool IsAtRest() const {
        return !m_IsSolid && !m_UseGravity && !m_Travel && m_Move == Vec3() && m_Velocity == Vec3();
    }
    /// It may no longer be at rest.
    void Wake();
    void Accelerate();
    void Arrive(const Vec3& position);

    /// Puts the object that far along its last travel, from 0 to 1, unless the game has moved it since.
    void Show(float progress);

    float m_Mass = 1;
    float m_Drag = 0;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    bool m_Steadfast = false;

    Vec3 m_Velocity;

    /// What MovePosition asked of the next step.
    Vec3 m_Move;
    std::optional<Travel> m_Travel;

    /// Its place in the world's list; -1 while it is switched off.
    int m_Slot = -1;

    /// It has solid colliders, so the solver moves it.
    bool m_IsSolid = false;
};

}  // namespace Engine
