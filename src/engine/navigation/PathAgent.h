#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class GridGraph;
class RigidBody;

/// Walks its object to a destination, through its rigid body if it has one, and turns it the way it goes. It finds
/// its path again by itself, and goes straight where there is no graph. Disabled, it drops the path and neither moves
/// nor turns, but keeps the destination. All its distances ignore height.
class PathAgent : public Component {
public:
    static void Describe(Fields<PathAgent>& fields);

    /// Its own position while it has been given none.
    Vec3 Destination() const { return m_Destination.value_or(Owner().Position()); }

    /// Another destination drops the path at once; the next physics step finds a new one.
    void SetDestination(const Vec3& destination);

    /// A stopped agent keeps its path, and stands still.
    bool IsStopped() const { return m_IsStopped; }
    void SetStopped(bool stopped) { m_IsStopped = stopped; }

    /// Units a second.
    float MaxSpeed() const { return m_MaxSpeed; }
    void SetMaxSpeed(float speed) { m_MaxSpeed = speed; }

    /// How it tried to move in the last step; exactly zero at rest.
    const Vec3& Velocity() const { return m_Velocity; }

    bool HasPath() const { return !m_Corners.empty(); }
    bool IsPathPending() const { return m_Destination && !HasPath() && IsActiveAndEnabled(); }

    /// Along the path; infinite without one.
    float RemainingDistance() const;

    /// This near to the end of its path, it has arrived.
    float EndReachedDistance() const { return m_EndReachedDistance; }

    /// Also when it has come as near as its size allows, with a wall or another body in the way.
    bool ReachedEndOfPath() const { return RemainingDistance() <= m_EndReachedDistance + m_Shortfall; }

    /// It has arrived, and the path really ends by the destination, not across a chasm from it.
    bool ReachedDestination() const { return m_PathIsComplete && ReachedEndOfPath(); }

    /// Whether it stands on a walkable node.
    bool IsOnGraph() const;

    float Radius() const { return m_Radius; }
    float Height() const { return m_Height; }

protected:
    /// Once after each SetDestination, on reaching the end of the path, even if that falls short.
    virtual void OnTargetReached() {}

    void OnDisable() override;

private:
    void OnPhysicsStep() override;
    void OnUpdate() override;

    const GridGraph* Graph() const;
    void RefreshPath();
    void NoticeBlockedEnd();
    void Walk();

    float m_MaxSpeed = 1;

    /// Seconds from standing to full speed.
    float m_AccelerationTime = 0.15f;

    /// Degrees a second.
    float m_TurnSpeed = 540;
    float m_EndReachedDistance = 0.2f;

    /// Seconds between searches.
    float m_RepathInterval = 0.5f;
    float m_Radius = 0.5f;
    float m_Height = 2;

    std::optional<Vec3> m_Destination;
    bool m_IsStopped = false;
    bool m_OwesArrival = false;
    Vec3 m_Velocity;
    Vec3 m_WalkedFrom;

    /// How far from the end of the path it was held up.
    float m_Shortfall = 0;

    /// Those still ahead; the last one stays.
    List<Vec3> m_Corners;
    bool m_PathIsComplete = false;
    float m_PathAge = 0;
    int m_ScanCount = 0;
    Ref<RigidBody> m_Body;
};

}  // namespace Engine
