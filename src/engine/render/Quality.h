#pragma once

#include "engine/core/PerRun.h"

namespace Engine {

/// The value is how often the shadow map's 512 texels are doubled.
enum class ShadowResolution { Low, Medium, VeryHigh };

/// What drawing may cost, for all cameras.
struct Quality {
    static Quality& Current() { return PerRun<Quality>(); }

    /// The game has one level; the player's switches work on top of it.
    static constexpr const char* kLevelName = "High";
    static constexpr int kLevelIndex = 0;

    /// Samples a pixel; 1 leaves edges jagged.
    int edgeSamples = 4;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
};

}  // namespace Engine
