/*
 * Keeps a camera shot that trails behind moving targets. Each Track call works out the wanted shot
 * from the targets' present positions and blends the stored shot part of the way towards it, so
 * the result builds on the shot left by the previous call.
 */
#include "engine/animation/VirtualCamera.h"

namespace Engine {

REGISTER_COMPONENT(VirtualCamera);

CameraShot CameraShot::Blend(const CameraShot& from, const CameraShot& to, float t) {
    // Round the vertical, never over the top, where the picture would flip.
    const Vec3 level = Math::Slerp(Math::Flat(from.offset), Math::Flat(to.offset), t);
    return {Math::Lerp(from.focus, to.focus, t), level + Math::kUp * Math::Lerp(from.offset.y, to.offset.y, t),
            Math::Lerp(from.orthographicSize, to.orthographicSize, t), Math::Lerp(from.fieldOfView, to.fieldOfView, t)};
}

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Add("follow", &VirtualCamera::m_Follow);
    fields.Add("lookAt", &VirtualCamera::m_LookAt);
    fields.Add("followOffset", &VirtualCamera::m_FollowOffset);
    fields.Add("lookOffset", &VirtualCamera::m_LookOffset);
    fields.Add("damping", &VirtualCamera::m_Damping);
    fields.Add("orthographicSize", &VirtualCamera::m_OrthographicSize);
    fields.Add("fieldOfView", &VirtualCamera::m_FieldOfView);
}

CameraShot VirtualCamera::WantedShot() const {
    const Vec3 position = m_Follow ? m_Follow->Position() + m_FollowOffset : Owner().Position();
    const Ref<SceneObject> subject = m_LookAt ? m_LookAt : m_Follow;
    // With no subject the focus is a point just ahead along the object's forward direction, so the
    // offset never collapses to zero.
    const Vec3 focus = subject ? subject->Position() + m_LookOffset : position + Owner().Forward();
    return {focus, position - focus, m_OrthographicSize, m_FieldOfView};
}

void VirtualCamera::Track(float seconds) {
    constexpr float kLagLeft = 0.01f;
    // The flag is set even when damping is 0, so damping raised later eases from the current shot
    // instead of jumping.
    const bool eases = std::exchange(m_Tracking, true) && m_Damping > 0;
    // The share covered depends on elapsed time, not on the number of calls: with a damping of 1,
    // half a second leaves 0.1 of the lag, and two such steps leave 0.01, like one full second.
    m_Shot =
        eases ? CameraShot::Blend(m_Shot, WantedShot(), 1 - std::pow(kLagLeft, seconds / m_Damping)) : WantedShot();
}

}  // namespace Engine
