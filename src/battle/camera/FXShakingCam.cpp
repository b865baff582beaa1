/*
 * Lists the strength and duration of a shake, so that a template can set them.
 */
#include "battle/camera/FXShakingCam.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(FXShakingCam);

void FXShakingCam::Describe(Fields<FXShakingCam>& fields) {
    fields.Add("mShakeStrength", &FXShakingCam::mShakeStrength);
    fields.Add("mShakeDuration", &FXShakingCam::mShakeDuration);
}

}  // namespace BW::GamePlay
