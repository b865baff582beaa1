#pragma once

#include "battle/camera/CameraFollowing.h"

namespace BW::GamePlay {

/// A following camera whose view stays within an area.
class CameraFollowingArea : public CameraFollowing {
public:
    static void Describe(Fields<CameraFollowingArea>& fields);

    using CameraFollowing::Init;
    void Init(const Vec3& areaTopRight, const Vec3& areaBotLeft);
    void SetView(Direction direction) override;
    void Validate() override;

private:
    void OnLateUpdate() override;

    Vec3 AreaCenter() const;

    Vec3 mAreaTopRight, mAreaBotLeft;

    // How much more than the area may be seen, and the extent that results.
    float mAreaWithAddition = 0;
    float mAreaLengthAddition = 0;
    float mAjustAreaWidth = 0;
    float mAjustAreaLength = 0;

    /// The width and height of the view.
    Vec2 mCamSize;
    bool mInitialized = false;
    Vec3 mTargetPos;
};

}  // namespace BW::GamePlay
