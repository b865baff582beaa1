/*
 * Holds the following camera so that its view stays within a rectangular area. Init stores the
 * corners, Validate derives the view size and the adjusted extents from them and from the view
 * angle, and each late update clamps the target's position with these before placing the camera.
 * After a change of angle or corners, Validate has to run again.
 */
#include "battle/camera/CameraFollowingArea.h"

#include "engine/render/Camera.h"
#include "framework/scene/CameraHelper.h"

namespace BW::GamePlay {
namespace {

/// Along one axis. A view that is larger than the area stays on its middle.
float KeepViewInside(float focus, float middle, float areaExtent, float viewExtent) {
    // With an area of 20 and a view of 12, the focus may stray 4 from the middle; with an area of
    // 10, the slack is 0.
    const float slack = std::max((areaExtent - viewExtent) / 2, 0.0f);
    return Math::Clamp(focus, middle - slack, middle + slack);
}

}  // namespace

REGISTER_COMPONENT(CameraFollowingArea);

void CameraFollowingArea::Describe(Fields<CameraFollowingArea>& fields) {
    fields.Base<CameraFollowing>();
    fields.Add("mAreaWithAddition", &CameraFollowingArea::mAreaWithAddition);
    fields.Add("mAreaLengthAddition", &CameraFollowingArea::mAreaLengthAddition);
}

void CameraFollowingArea::Init(const Vec3& areaTopRight, const Vec3& areaBotLeft) {
    mAreaTopRight = areaTopRight;
    mAreaBotLeft = areaBotLeft;
    // Until there is a target, the camera looks at the middle.
    mTargetPos = AreaCenter();
    mInitialized = true;
    Validate();
}

void CameraFollowingArea::SetView(Direction direction) {
    CameraFollowing::SetView(direction);
    Validate();
}

void CameraFollowingArea::Validate() {
    // Goes first, since it finds the camera that is measured next.
    CameraFollowing::Validate();
    mCamSize = CameraHelper::Size(mCamera);
    Owner().SetEulerAngles(mViewAngle);
    PlaceBehind(AreaCenter());

    const Vec3 size = glm::abs(mAreaTopRight - mAreaBotLeft);
    mAjustAreaWidth = size.x / std::cos(mViewAngle.y * Math::kDegToRad) + mAreaWithAddition;
    // A tilted view sees the ground foreshortened: at a pitch of 60, a length of 26 becomes about
    // 30.
    mAjustAreaLength = size.z / std::cos((90 - mViewAngle.x) * Math::kDegToRad) + mAreaLengthAddition;
}

void CameraFollowingArea::OnLateUpdate() {
    if (!mInitialized) return;
    if (mTarget) mTargetPos = mTarget->Position();

    const Vec3 middle = AreaCenter();
    PlaceBehind({KeepViewInside(mTargetPos.x, middle.x, mAjustAreaWidth, mCamSize.x), mTargetPos.y,
                 KeepViewInside(mTargetPos.z, middle.z, mAjustAreaLength, mCamSize.y)});
}

Vec3 CameraFollowingArea::AreaCenter() const {
    return Math::Flat(mAreaTopRight + mAreaBotLeft) / 2.0f + Math::kUp * mAreaTopRight.y;
}

}  // namespace BW::GamePlay
