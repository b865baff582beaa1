#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Animator;
class Camera;
class CameraDirector;
class RenderTarget;
}  // namespace Engine

namespace BW {

/// Follows the plot that is in focus, and draws the world map into a texture for the campaign screen.
class WorldMapCamera : public Component {
public:
    static void Describe(Fields<WorldMapCamera>& fields);

    static Ref<WorldMapCamera> Instance();

    /// As large as the screen.
    const Shared<RenderTarget>& RenderTexture() const;
    void SetTarget(Ref<SceneObject> target);

    // Closes in, as a battle is about to load; and back.
    void Focus();
    void Idle();

    bool CameraIsMoving() const;

    /// Called as it starts, with the seconds in which the home screen should fade its cover out.
    Action<float> fadeOutCover;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<Camera> m_Cam;
    Ref<Animator> m_CamAnimator;
    Ref<CameraDirector> m_CameraDriven;

    /// The way covered in the last frame.
    Vec3 m_Velocity;
    Vec3 m_PrePosition;
};

}  // namespace BW
