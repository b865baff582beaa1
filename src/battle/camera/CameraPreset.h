#pragma once

#include "battle/camera/Direction.h"

namespace BW::GamePlay {

/// How the camera and the sun stand for one view direction.
struct CameraPreset {
    static void Describe(Fields<CameraPreset>& fields) {
        fields.Add("direction", &CameraPreset::direction);
        fields.Add("angle", &CameraPreset::angle);
        fields.Add("followOffset", &CameraPreset::followOffset);
        fields.Add("sunAngle", &CameraPreset::sunAngle);
    }

    Direction direction = Direction::None;
    Vec3 angle;

    /// Only its signs count.
    Vec3 followOffset;
    Vec3 sunAngle;
};

}  // namespace BW::GamePlay
