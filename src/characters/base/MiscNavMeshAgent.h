#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class PathAgent;
}

namespace BW::GamePlay {

/// Sends a path agent somewhere, and reports its progress. Its owner calls Update.
class MiscNavMeshAgent {
public:
    explicit MiscNavMeshAgent(Ref<PathAgent> agent) : navMeshAgent(agent) {}

    void Start(Vec3 newDestination);
    /// Where it is. That does not count as finishing.
    void Stop();
    void Update(float deltaTime);
    bool IsRunning() const { return active && !finished; }
    /// With `precisely` it must also have come to rest.
    bool ReachDestination(float offset, bool precisely) const;

    Ref<PathAgent> navMeshAgent;
    Action<> onFinished;
    /// At every update on the way.
    Action<> onMoving;
    /// Seconds since Start.
    float elapsedTime = 0;
    Vec3 destination;
    bool active = false;
    bool finished = true;
};

}  // namespace BW::GamePlay
