#pragma once

#include "engine/core/Time.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// The clock of a warning's fade-in or of its flash, in seconds.
struct WarningPhase {
    void Start(float seconds) { *this = {seconds, 0}; }
    bool IsRunning() const { return duration > elapsed; }

    /// Moves on by one frame, and gives the progress. The last frame may pass 1.
    float Advance() {
        elapsed += Time::Delta();
        return elapsed / duration;
    }

    float duration = 0;
    float elapsed = 0;
};

}  // namespace BW::GamePlay
