#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// The entry of the home scene: waits for start-up, then sets up the home root and the tutorials.
class SceneHome final : public Component {
private:
    void OnStart() override { StartRoutine(IEStart()); }
    Routine IEStart();
};

}  // namespace BW
