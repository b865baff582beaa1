#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Holds the settings of a shake for a template. It moves nothing: shakes go through CameraFollowingRig.
class FXShakingCam : public Component {
public:
    static void Describe(Fields<FXShakingCam>& fields);

    void Play() {}
    void PlayLoop(float /*duration*/) {}

private:
    float mShakeStrength = 0.5f;
    float mShakeDuration = 0.033f;
};

}  // namespace BW::GamePlay
