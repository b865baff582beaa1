/*
 * Converts between world, viewport and clip space from the pose of the camera's object, and keeps
 * enabled cameras in a roster. HalfExtent is the shared basis: the projection and both viewport
 * conversions derive from it, so they agree on what is in view. Sizes come from the target if
 * there is one, else from the screen.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Roster.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/passes/CameraBuffers.h"
#include "engine/scene/Screen.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("orthographic", &Camera::m_Orthographic);
    fields.Add("orthographicSize", &Camera::m_OrthographicSize);
    fields.Add("fieldOfView", &Camera::m_FieldOfView);
    fields.Add("nearClip", &Camera::m_NearClip);
    fields.Add("farClip", &Camera::m_FarClip);
    fields.Add("cullingMask", &Camera::m_CullingMask);
    fields.Add("background", &Camera::m_Background);
    fields.Add("postProcessing", &Camera::m_PostProcessing);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (camera->Owner().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

const List<Ref<Camera>>& Camera::All() {
    return Roster<Camera>();
}

Vec2i Camera::PixelSize() const {
    return m_Target ? m_Target->Size() : Screen::Size();
}

float Camera::Aspect() const {
    return float(PixelSize().x) / float(PixelSize().y);
}

Mat4 Camera::ViewMatrix() const {
    const Quat inverse = glm::conjugate(Owner().Rotation());
    // The inverse of the object's pose, without its scale: a world point p becomes inverse * (p -
    // position).
    return Math::Compose(inverse * -Owner().Position(), inverse, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfExtent(m_NearClip);
    // Left-handed, as the camera looks along +z, with depths from -1 to 1 as OpenGL clips them.
    // The frustum takes its extents at the near plane, hence the depth passed above.
    const auto project = m_Orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
    return project(-half.x, half.x, -half.y, half.y, m_NearClip, m_FarClip);
}

Vec3 Camera::WorldToViewport(const Vec3& world) const {
    const Vec3 local = glm::conjugate(Owner().Rotation()) * (world - Owner().Position());
    const Vec2 half = HalfExtent(local.z);
    // A perspective camera shows a single point at depth 0, and dividing by its extent would give
    // infinities or NaN.
    if (half.y == 0) return {0, 0, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& viewport) const {
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(viewport.z), viewport.z);
    return Owner().Position() + Owner().Rotation() * local;
}

CameraBuffers& Camera::Buffers() {
    // A change of size can replace the buffers, so fetch them again rather than keep the
    // reference.
    if (!m_Buffers || !m_Buffers->Suits(PixelSize())) m_Buffers = MakeShared<CameraBuffers>(PixelSize());
    return *m_Buffers;
}

void Camera::BindOutput() const {
    m_Target ? m_Target->Begin() : Gpu::BindScreen();
}

void Camera::OnEnable() {
    Roster<Camera>().push_back(this);
}

void Camera::OnDisable() {
    Roster<Camera>().Remove(this);
    m_Buffers = nullptr;
}

Vec2 Camera::HalfExtent(float depth) const {
    // With a field of view of 60 degrees, depth 10 gives 10 * tan(30°), about 5.77; a point that
    // far above the axis has viewport y = 1. Behind the camera the result is negative.
    const float height = m_Orthographic ? m_OrthographicSize : depth * std::tan(m_FieldOfView * Math::kDegToRad / 2);
    return {height * Aspect(), height};
}

}  // namespace Engine
