/*
 * Gives the reward through the rewarded-video call, or shows a warning toast when no video is to
 * be had.
 */
#include "ui/popups/HomeCalls.h"

#include "data/GameData.h"
#include "data/progress/ProgressGroup.h"
#include "localization/LocalizationCommon.h"
#include "ui/adverts/AdsHelper.h"

namespace BW::UI {

void HomeCalls::OfferRewardedVideo(std::string placement, Action<> reward) {
    const bool skip = GameData::Instance()->ProgressGroup().Vip2();
    // Skipping also passes over this check, so the reward does not depend on a video being
    // available.
    if (!skip && !AdsHelper::IsRewardedVideoAvailable()) {
        return Get().showWarningToast(LocalizationCommon::Get(LocalizationCommon::ADS_NOT_AVAILABLE));
    }
    AdsHelper::ShowVideoRewardedAd(std::move(placement), [reward](bool) { reward(); }, skip);
}

}  // namespace BW::UI
