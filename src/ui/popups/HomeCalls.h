#pragma once

#include "framework/Namespaces.h"

namespace BW::UI {

/// What the shared popups need of the home root, which lies above them and fills this in.
struct HomeCalls {
    static HomeCalls& Get() { return PerRun<HomeCalls>(); }

    /// What every video button at home does: plays a video, or skips it for a VIP, and then rewards. Without a
    /// video it tells the player so.
    static void OfferRewardedVideo(std::string placement, Action<> reward);

    Action<std::string> showWarningToast;
    Action<> launchReview;
};

}  // namespace BW::UI
