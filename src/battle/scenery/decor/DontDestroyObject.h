#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Outlives the scene that it came with. A copy that comes with a later scene goes at once.
class DontDestroyObject : public Component {
private:
    void OnStart() override;
};

}  // namespace BW::GamePlay
