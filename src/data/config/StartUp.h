#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// Whether the start-up sequence has finished, for the layers that cannot see the Initializer, which sets it.
struct StartUp {
    static bool IsDone() { return PerRun<StartUp>().done; }

    /// Runs the start-up sequence as the Initializer does, for a scene that has no entry of its own. Without an
    /// Initializer it ends at once.
    static Routine Run() {
        if (Routine(*sequence)() = PerRun<StartUp>().sequence) co_await sequence();
    }

    bool done = false;
    /// Supplied by the Initializer.
    Routine (*sequence)() = nullptr;
};

}  // namespace BW
