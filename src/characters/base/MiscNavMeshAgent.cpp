/*
 * Start hands the destination to the path agent, and each Update then calls onMoving until
 * ReachDestination holds, when it calls onFinished once. Stop ends the trip without either
 * callback.
 */
#include "characters/base/MiscNavMeshAgent.h"

#include "engine/navigation/PathAgent.h"

namespace BW::GamePlay {

void MiscNavMeshAgent::Start(Vec3 newDestination) {
    elapsedTime = 0;
    destination = newDestination;
    active = true;
    finished = false;
    navMeshAgent->SetDestination(destination);
}

void MiscNavMeshAgent::Stop() {
    elapsedTime = 0;
    active = finished = false;
    navMeshAgent->SetDestination(navMeshAgent->Owner().Position());
}

void MiscNavMeshAgent::Update(float deltaTime) {
    if (!active) return;
    elapsedTime += deltaTime;
    if (!ReachDestination(0, false)) return onMoving();
    // The flags change before the callback, so onFinished may call Start again without having its
    // new trip cancelled here.
    active = false;
    finished = true;
    onFinished();
}

bool MiscNavMeshAgent::ReachDestination(float offset, bool precisely) const {
    const PathAgent& agent = *navMeshAgent;
    // Until the new path is ready, the remaining distance cannot be relied on to describe it.
    if (agent.IsPathPending()) return false;
    const float left =
        agent.IsOnGraph() ? agent.RemainingDistance() : glm::distance(agent.Owner().Position(), agent.Destination());
    if (left > agent.EndReachedDistance() + offset) return false;
    return !precisely || !agent.HasPath() || agent.Velocity() == Vec3();
}

}  // namespace BW::GamePlay
