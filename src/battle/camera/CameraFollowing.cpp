/*
 * Keeps a camera at mDistance behind its target, along its own forward axis, and adds view angles,
 * shakes, a zoom and see-through obstacles. The position is worked out anew in each late update,
 * so a zoom only has to change mDistance. Shakes move the child object with the camera, not this
 * one, and so do not disturb the following.
 */
#include "battle/camera/CameraFollowing.h"

#include "characters/effects/BuildingTransparent.h"
#include "engine/animation/Mixer.h"
#include "engine/animation/Tween.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace BW::GamePlay {
namespace {

constexpr float kZoomedDistance = 17;
constexpr float kShakeFade = 0.1f;

// The search for what hides the target.
constexpr float kSightInterval = 0.2f;
constexpr float kSightRadius = 1.5f;
constexpr float kSightSetBack = 30;

}  // namespace

REGISTER_COMPONENT(CameraFollowing);

void CameraFollowing::Describe(Fields<CameraFollowing>& fields) {
    fields.Add("mAllViews", &CameraFollowing::mAllViews);
    fields.Add("mViewDirection", &CameraFollowing::mViewDirection);
    fields.Add("mDistance", &CameraFollowing::mDistance);
    fields.Add("mCamViewSize", &CameraFollowing::mCamViewSize);
    fields.Add("mCamera", &CameraFollowing::mCamera);
    fields.Add("mTarget", &CameraFollowing::mTarget);
    fields.Add("mViewAngle", &CameraFollowing::mViewAngle);
    fields.Add("mAnimation", &CameraFollowing::mAnimation);
    fields.Add("mShakingSmallClip", &CameraFollowing::mShakingSmallClip);
    fields.Add("mShakingMediumClip", &CameraFollowing::mShakingMediumClip);
    fields.Add("mBlockerLayer", &CameraFollowing::mBlockerLayer);
}

void CameraFollowing::OnStart() {
    if (mAnimation) mAnimation->StopAll();
    // Kept for Init, which brings this distance back after a zoom.
    mDefaultDistance = mDistance;
    Validate();
}

void CameraFollowing::OnLateUpdate() {
    if (mTarget) PlaceBehind(mTarget->Position());
}

void CameraFollowing::Init() {
    // Still 0 before OnStart has run; the distance then stays as it is.
    if (mDefaultDistance > 0) mDistance = mDefaultDistance;
}

void CameraFollowing::Validate() {
    if (!mCamera) mCamera = Owner().GetComponentInChildren<Camera>();
    mCamera->SetOrthographicSize(mCamViewSize);
}

void CameraFollowing::SetTarget(Ref<SceneObject> target) {
    mTarget = target;
    Validate();
}

void CameraFollowing::SetViewAngle(const Vec3& angles) {
    mViewAngle = angles;
    Owner().SetEulerAngles(angles);
    if (mTarget) PlaceBehind(mTarget->Position());
}

void CameraFollowing::SetView(Direction direction) {
    // Turning to the current direction does nothing, so an angle set by SetViewAngle in the
    // meantime stays.
    if (std::exchange(mViewDirection, direction) == direction) return;
    for (const CameraPreset& view : mAllViews) {
        if (view.direction == direction) SetViewAngle(view.angle);
    }
}

void CameraFollowing::SetViewRandomly() {
    SetViewAngle(mAllViews[Random::Range(0, mAllViews.Count())].angle);
}

void CameraFollowing::Shake(float strength, float duration) {
    // A shake that is cut short would leave the camera askew.
    SceneObject& camera = mCamera->Owner();
    // Both shakes start together and last equally long, so the position's stands for the pair.
    if (m_PositionShake.IsRunning()) {
        m_PositionShake.Kill();
        m_RotationShake.Kill();
        camera.SetLocalPosition(m_RestPosition);
        camera.SetLocalRotation(m_RestRotation);
    }
    // Read after the restore above, so that this is the true rest pose and not one from the middle
    // of a shake.
    m_RestPosition = camera.LocalPosition();
    m_RestRotation = camera.LocalRotation();
    m_PositionShake = Tweens::ShakePosition(camera, duration, strength);
    m_RotationShake = Tweens::ShakeRotation(camera, duration, strength);
}

void CameraFollowing::Shake(ShakingIntensity intensity) {
    // Only Medium and Light have a clip; None and Heavy do nothing here.
    if (intensity == ShakingIntensity::Medium) mAnimation->Restart(mShakingMediumClip, kShakeFade);
    if (intensity == ShakingIntensity::Light) mAnimation->Restart(mShakingSmallClip, kShakeFade);
}

void CameraFollowing::ZoomIn(float time, Action<> onCompleted) {
    Tweens::Value(this, mDistance, kZoomedDistance, time, [this](float distance) { mDistance = distance; })
        .SetUnscaled()
        .OnComplete(std::move(onCompleted));
}

Routine CameraFollowing::IESeeThroughObstacles() {
    while (true) {
        co_await Seconds(kSightInterval);
        if (!mTarget) continue;

        // The sweep starts well behind the camera, so it also finds what stands at or behind the
        // lens. With the camera 20 from its target, it covers 30 + 20 = 50 units.
        const Vec3 from = Owner().Position() - Owner().Forward() * kSightSetBack;
        const Vec3 way = mTarget->Position() - from;
        const RaycastHit hit = Physics::SphereCast(from, kSightRadius, way, glm::length(way), mBlockerLayer);
        // Three outcomes: no hit clears the current obstacle, a hit with BuildingTransparent
        // replaces it, and a hit without one leaves it as it was.
        if (!hit) {
            SetTransparentObstacle(nullptr);
        } else if (const auto obstacle = hit.collider->GetComponent<BuildingTransparent>()) {
            SetTransparentObstacle(obstacle);
        }
    }
}

void CameraFollowing::SetTransparentObstacle(Ref<BuildingTransparent> obstacle) {
    // At most one obstacle is see-through at a time. The old one is made solid before the new one
    // takes its place, and the same one again costs nothing.
    if (obstacle == mCurObstacle) return;
    if (mCurObstacle) mCurObstacle->SetTransparent(false);
    mCurObstacle = obstacle;
    if (mCurObstacle) mCurObstacle->SetTransparent(true);
}

}  // namespace BW::GamePlay
