#pragma once

#include "battle/camera/CameraPreset.h"
#include "battle/camera/ShakingIntensity.h"
#include "engine/animation/Tween.h"

namespace Engine {
class Camera;
class Clip;
class Mixer;
}  // namespace Engine

namespace BW {
class BuildingTransparent;
}

namespace BW::GamePlay {

/// A plain camera that keeps its distance from a target, for test scenes. The camera itself is on a child object.
class CameraFollowing : public Component {
public:
    static void Describe(Fields<CameraFollowing>& fields);

    /// Undoes a zoom.
    void Init();
    virtual void SetView(Direction direction);
    virtual void Validate();

    void SetTarget(Ref<SceneObject> target);
    void SetViewAngle(const Vec3& angles);
    void SetViewRandomly();
    Ref<Camera> GetCamera() const { return mCamera; }

    void Shake(float strength, float duration);
    void Shake(ShakingIntensity intensity);

    /// In real seconds.
    void ZoomIn(float time, Action<> onCompleted = nullptr);

    /// Keeps whatever hides the target see-through, for as long as it runs.
    Routine IESeeThroughObstacles();
    void SetTransparentObstacle(Ref<BuildingTransparent> obstacle);

protected:
    void OnStart() override;
    void OnLateUpdate() override;

    void PlaceBehind(const Vec3& focus) { Owner().SetPosition(focus - Owner().Forward() * mDistance); }

    Ref<Camera> mCamera;
    Ref<SceneObject> mTarget;
    Vec3 mViewAngle{60, 0, 0};

private:
    List<CameraPreset> mAllViews;
    Direction mViewDirection = Direction::EastSouth;
    float mDistance = 20;
    float mDefaultDistance = 0;
    float mCamViewSize = 15;

    Ref<Mixer> mAnimation;
    Asset<Clip> mShakingSmallClip, mShakingMediumClip;
    Tween m_PositionShake, m_RotationShake;
    Vec3 m_RestPosition;
    Quat m_RestRotation;

    LayerMask mBlockerLayer;
    Ref<BuildingTransparent> mCurObstacle;
};

}  // namespace BW::GamePlay
