#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// Whether the start-up sequence has finished, for the layers that cannot see the Initializer, which sets it.
struct StartUp {
    static bool IsDone() { return PerRun<StartUp>().done; }

    bool done = false;
};

}  // namespace BW
