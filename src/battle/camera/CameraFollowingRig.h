#pragma once

#include "battle/camera/CameraPreset.h"
#include "battle/camera/ShakingIntensity.h"

namespace Engine {
class Animator;
class Camera;
class CameraDirector;
class ImpulseSource;
class VirtualCamera;
}  // namespace Engine

namespace BW::GamePlay {

/// The battle's camera: five views of the hero, the direction from which they look, and shakes.
class CameraFollowingRig : public Component {
public:
    enum class State { None, Start, Battle, Victory, Defeat, Transit, Focus };

    static void Describe(Fields<CameraFollowingRig>& fields);

    /// Empty when the scene has none.
    static Ref<CameraFollowingRig> Instance();

    Ref<Camera> GetCamera() const { return m_Cam; }
    State GetState() const { return m_State; }
    void SetState(State state);

    // Close in on the hero, and back to the battle view.
    void FocusInExplosion();
    void FocusOutExplosion();

    void SetTarget(Ref<SceneObject> target);

    /// Pans between two points, and then follows the target again.
    void MoveTo(Vec3 from, Vec3 to, float duration);

    void Shake(ShakingIntensity intensity);

    // Repeated shakes, light and medium. Either replaces the one that is running.
    void ShakeUntil(Function<bool()> stop);
    void ShakeUntil(float duration);

    Direction ViewDirection() const { return m_ViewDirection; }

    /// Turns the sun, and every view but the victory's.
    void TransposeCamera(Direction direction);
    void TransposeCameraRandomly();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine IEShakeUntil(Function<bool()> stop);
    Routine IEShakeFor(float duration);
    Ref<SceneObject> TempTarget();

    Ref<Camera> m_Cam;
    Ref<Animator> m_CamAnimator;
    Ref<CameraDirector> m_CameraDriven;
    Ref<VirtualCamera> m_VirCamStart, m_VirCamBattle, m_VirCamDefeat, m_VirCamVictory, m_VirCamTransit;
    Ref<ImpulseSource> m_ImpulseSource;
    Direction m_ViewDirection = Direction::EastSouth;
    List<CameraPreset> m_CameraPresets;
    Ref<SceneObject> m_Sun;
    Ref<SceneObject> m_Target;

    /// A free point for the views to follow.
    Ref<SceneObject> m_TempTarget;

    /// The views that turn, and the sizes of their offsets as authored.
    List<std::pair<Ref<VirtualCamera>, Vec3>> m_Reaches;

    State m_State = State::None;
    RoutineHandle m_Shaking;

    /// Seconds for which another medium shake is played as a light one.
    float m_DelayMedium = 0;
};

}  // namespace BW::GamePlay
