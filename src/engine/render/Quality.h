#pragma once

#include <optional>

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

    /// Several samples a pixel give the best edges, and cost a GPU little; they would double a software driver's
    /// time, so there edges are smoothed by a filter. Absent, the driver decides.
    std::optional<bool> multisample;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
};

}  // namespace Engine
