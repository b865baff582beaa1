#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// A view that circles a target while the player drags.
class MoveAroundObject : public Component {
public:
    static void Describe(Fields<MoveAroundObject>& fields);

private:
    void OnUpdate() override;

    Ref<SceneObject> m_Target;
    Vec3 m_TargetPosOffset{};
    float m_DistanceFromTarget = 3;
    /// Degrees for each unit of drag.
    float m_MouseSensitivity = 3;
    /// Seconds in which the view mostly catches up with the drag.
    float m_SmoothTime = 0.2f;
    /// Degrees of pitch.
    Vec2 m_RotationXMinMax{-40, 40};

    // Pitch and yaw that the drag asks for, and those shown, in degrees.
    float m_Pitch = 0;
    float m_Yaw = 0;
    Vec3 m_Angles{};
    Vec3 m_AngularVelocity{};
};

}  // namespace BW::GamePlay
