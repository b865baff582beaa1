#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A view: what is looked at, from where, and through which lens.
struct CameraShot {
    Vec3 focus;

    /// From the focus to the camera.
    Vec3 offset;
    float orthographicSize = 0;
    float fieldOfView = 0;

    /// Swings round the focus, so that the subject stays in the picture on the way.
    static CameraShot Blend(const CameraShot& from, const CameraShot& to, float t);
};

/// One way to look at a target. It draws nothing itself: a CameraDirector moves the real camera to its shot.
class VirtualCamera : public Component {
public:
    static void Describe(Fields<VirtualCamera>& fields);

    /// Without a target to follow it stays at its object's position; without one to look at, it looks at the one
    /// that it follows.
    const Ref<SceneObject>& Follow() const { return m_Follow; }
    void SetFollow(Ref<SceneObject> target) { m_Follow = target; }
    const Ref<SceneObject>& LookAt() const { return m_LookAt; }
    void SetLookAt(Ref<SceneObject> target) { m_LookAt = target; }

    /// From the followed target to the camera, along the world's axes.
    const Vec3& FollowOffset() const { return m_FollowOffset; }
    void SetFollowOffset(const Vec3& offset) { m_FollowOffset = offset; }

    const CameraShot& Shot() const { return m_Shot; }

    /// Eases the shot towards its targets. The first call, and the first after Cut, arrives at once.
    void Track(float seconds);
    void Cut() { m_Tracking = false; }

private:
    CameraShot WantedShot() const;

    Ref<SceneObject> m_Follow;
    Ref<SceneObject> m_LookAt;
    Vec3 m_FollowOffset{0, 0, -10};

    /// From the target to the point in the middle of the picture.
    Vec3 m_LookOffset;

    /// Seconds in which it makes up nearly all of a lag; 0 is rigid.
    float m_Damping = 0;
    float m_OrthographicSize = 5;
    float m_FieldOfView = 60;

    CameraShot m_Shot;
    bool m_Tracking = false;
};

}  // namespace Engine
