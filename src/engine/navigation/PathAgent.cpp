#include "engine/navigation/PathAgent.h"

#include "engine/navigation/Pathfinder.h"
#include "engine/navigation/Seeker.h"
#include "engine/physics/RigidBody.h"

namespace Engine {

namespace {

/// A path that ends within this many nodes of its destination gets there: the nodes beside a wall are not walkable,
/// though a target may stand on them.
constexpr float kNodesOfTolerance = 1.5f;

/// An agent that makes less than this share of its step is held up.
constexpr float kHeldUpShare = 0.3f;

/// Allows for whoever else stands at the end of a path.
constexpr float kBlockerRadius = 0.75f;

float FlatDistance(const Vec3& from, const Vec3& to) {
    return glm::length(Math::Flat(to - from));
}

}  // namespace

REGISTER_COMPONENT(PathAgent);

void PathAgent::Describe(Fields<PathAgent>& fields) {
    fields.Add("maxSpeed", &PathAgent::m_MaxSpeed);
    fields.Add("accelerationTime", &PathAgent::m_AccelerationTime);
    fields.Add("turnSpeed", &PathAgent::m_TurnSpeed);
    fields.Add("endReachedDistance", &PathAgent::m_EndReachedDistance);
    fields.Add("repathInterval", &PathAgent::m_RepathInterval);
    fields.Add("radius", &PathAgent::m_Radius);
    fields.Add("height", &PathAgent::m_Height);
}

void PathAgent::SetDestination(const Vec3& destination) {
    m_OwesArrival = true;
    if (std::exchange(m_Destination, destination) == destination) return;
    m_Corners.clear();
    m_Shortfall = 0;
}

float PathAgent::RemainingDistance() const {
    if (!HasPath()) return std::numeric_limits<float>::infinity();
    float distance = 0;
    Vec3 from = m_Body ? m_Body->Position() : Owner().Position();
    for (const Vec3& corner : m_Corners) distance += FlatDistance(std::exchange(from, corner), corner);
    return distance;
}

bool PathAgent::IsOnGraph() const {
    const GridGraph* graph = Graph();
    if (!graph) return false;
    const NearestNode node = graph->Nearest(Owner().Position());
    return node.isWalkable && FlatDistance(node.point, Owner().Position()) < m_Radius;
}

const GridGraph* PathAgent::Graph() const {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    const Ref<Seeker> seeker = GetComponent<Seeker>();
    return pathfinder ? pathfinder->FindGraph(seeker ? seeker->GraphName() : "") : nullptr;
}

void PathAgent::OnDisable() {
    m_Corners.clear();
    m_Velocity = {};
}

void PathAgent::OnPhysicsStep() {
    if (!m_Destination) return;
    RefreshPath();
    NoticeBlockedEnd();

    if (m_IsStopped || ReachedEndOfPath()) {
        m_Velocity = {};
    } else {
        Walk();
    }
    if (ReachedEndOfPath() && std::exchange(m_OwesArrival, false)) OnTargetReached();
}

void PathAgent::RefreshPath() {
    const Ref<Pathfinder> pathfinder = Pathfinder::Active();
    const int scanCount = pathfinder ? pathfinder->ScanCount() : 0;
    m_PathAge += Time::Delta();
    if (HasPath() && m_PathAge < m_RepathInterval && m_ScanCount == scanCount) return;

    const GridGraph* graph = Graph();
    m_Corners = graph ? graph->FindPath(Owner().Position(), *m_Destination) : List<Vec3>{*m_Destination};
    m_PathIsComplete =
        !graph || FlatDistance(m_Corners.back(), *m_Destination) <= kNodesOfTolerance * graph->NodeSize();
    m_PathAge = 0;
    m_ScanCount = scanCount;
    if (!m_Body) m_Body = GetComponent<RigidBody>();
}

void PathAgent::NoticeBlockedEnd() {
    const float progress = glm::dot(Owner().Position() - m_WalkedFrom, m_Velocity);
    const bool isHeldUp = progress < kHeldUpShare * Math::SqrLength(m_Velocity) * Time::Delta();
    if (isHeldUp && RemainingDistance() <= m_Radius + kBlockerRadius) m_Shortfall = RemainingDistance();
}

void PathAgent::Walk() {
    const Vec3 position = Owner().Position();
    const float step = Time::Delta();
    const float topSpeed = std::max(m_MaxSpeed, 0.0f);

    // A wide body cannot come closer to a corner than its radius.
    const float cornerReach = std::max(m_Radius, 2 * topSpeed * step);
    while (m_Corners.Count() > 1 && FlatDistance(position, m_Corners.front()) < cornerReach) m_Corners.RemoveAt(0);

    // It brakes in time to stop at the end, in place of circling it.
    const float acceleration = topSpeed / std::max(m_AccelerationTime, step);
    const float remaining = RemainingDistance();
    const float speed = std::min({topSpeed, std::sqrt(acceleration * remaining), remaining / step});
    const Vec3 wanted = Math::Normalized(Math::Flat(m_Corners.front() - position)) * speed;
    m_Velocity = Math::MoveTowards(m_Velocity, wanted, acceleration * step);
    if (glm::length(m_Velocity) > topSpeed) m_Velocity = Math::Normalized(m_Velocity) * topSpeed;

    m_WalkedFrom = position;
    const Vec3 next = position + m_Velocity * step;
    m_Body ? m_Body->MovePosition(next) : Owner().SetPosition(next);
}

/// Turning is done every frame, so that it stays smooth in slow motion.
void PathAgent::OnUpdate() {
    if (Math::IsZero(m_Velocity)) return;
    Owner().SetRotation(
        Math::RotateTowards(Owner().Rotation(), Math::LookRotation(m_Velocity), m_TurnSpeed * Time::Delta()));
}

}  // namespace Engine
