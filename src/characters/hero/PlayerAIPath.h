#pragma once

#include "engine/navigation/PathAgent.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// The agent with which the hero walks by itself.
class PlayerAIPath : public PathAgent {
public:
    Action<> onDestinationReached;

private:
    void OnTargetReached() override { onDestinationReached(); }
};

}  // namespace BW::GamePlay
