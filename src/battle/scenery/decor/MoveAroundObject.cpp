/*
 * Turns drags into an orbit round a target. The drag moves the wanted pitch and yaw, SmoothDamp
 * brings the shown angles after them, and the object is then set back from the target along its
 * own forward axis. The rotation therefore has to be set before the position. Easing stops when
 * the pointer is let go, while the following goes on.
 */
#include "battle/scenery/decor/MoveAroundObject.h"

#include "engine/platform/Input.h"

namespace BW::GamePlay {
namespace {

/// Pixels of drag that make one unit, as a mouse axis reports it.
constexpr float kPixelsPerUnit = 10;

/// Moves towards `target` as a critically damped spring, without overshooting.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float delta) {
    if (delta <= 0) return current;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float x = omega * delta;
    // Approximates exp(-x). It stays between 0 and 1 for a positive step, so a long frame cannot
    // make the spring swing wildly.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * delta;
    velocity = (velocity - omega * temp) * decay;
    const float next = target + (change + temp) * decay;
    // The two sides agree once the step has passed the target: going from 0 to 10, a next of 10.5
    // makes both true, and it stops at 10.
    if ((target - current > 0) == (next > target)) {
        velocity = 0;
        return target;
    }
    return next;
}

}  // namespace

REGISTER_COMPONENT(MoveAroundObject);

void MoveAroundObject::Describe(Fields<MoveAroundObject>& fields) {
    fields.Add("m_Target", &MoveAroundObject::m_Target);
    fields.Add("m_TargetPosOffset", &MoveAroundObject::m_TargetPosOffset);
    fields.Add("m_DistanceFromTarget", &MoveAroundObject::m_DistanceFromTarget);
    fields.Add("m_MouseSensitivity", &MoveAroundObject::m_MouseSensitivity);
    fields.Add("m_SmoothTime", &MoveAroundObject::m_SmoothTime);
    fields.Add("m_RotationXMinMax", &MoveAroundObject::m_RotationXMinMax);
}

void MoveAroundObject::OnUpdate() {
    if (Input::PointerHeld() && Input::TouchCount() > 0) {
        const Vec2 drag = Input::Touches().front().delta / kPixelsPerUnit;
        m_Yaw += drag.x * m_MouseSensitivity;
        // Pitch is held in its range, but yaw may grow past 360, so the easing has no jump at a
        // full turn.
        m_Pitch = Math::Clamp(m_Pitch + drag.y * m_MouseSensitivity, m_RotationXMinMax.x, m_RotationXMinMax.y);
        const float delta = Time::Delta();
        m_Angles.x = SmoothDamp(m_Angles.x, m_Pitch, m_AngularVelocity.x, m_SmoothTime, delta);
        m_Angles.y = SmoothDamp(m_Angles.y, m_Yaw, m_AngularVelocity.y, m_SmoothTime, delta);
        Owner().SetLocalEulerAngles(m_Angles);
    }
    if (m_Target) {
        Owner().SetPosition(m_Target->Position() - m_TargetPosOffset - Owner().Forward() * m_DistanceFromTarget);
    }
}

}  // namespace BW::GamePlay
