#pragma once

namespace Engine {

enum class Ease {
    Linear,
    Step,  ///< Holds the start until the very end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InOutQuint,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

/// Maps progress from 0 to 1 onto the eased progress, which ends on exactly 1.
float Eased(Ease ease, float t);

}  // namespace Engine
