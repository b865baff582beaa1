#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Service {

/// The asset "ServicesSettings": keys, ids and addresses, and how the local back ends behave.
struct ServicesSettings {
    static void Describe(Fields<ServicesSettings>& fields) {
        fields.Add("advertKey", &ServicesSettings::advertKey);
        fields.Add("interstitialUnit", &ServicesSettings::interstitialUnit);
        fields.Add("rewardedUnit", &ServicesSettings::rewardedUnit);
        fields.Add("bannerUnit", &ServicesSettings::bannerUnit);
        fields.Add("signInClientId", &ServicesSettings::signInClientId);
        fields.Add("storePage", &ServicesSettings::storePage);
        fields.Add("localUserName", &ServicesSettings::localUserName);
        fields.Add("lowerIsBetter", &ServicesSettings::lowerIsBetter);
        fields.Add("eventLogBytes", &ServicesSettings::eventLogBytes);
    }

    static const ServicesSettings& Get() { return *Assets::Require<ServicesSettings>("ServicesSettings"); }

    std::string advertKey;
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::string bannerUnit;
    std::string signInClientId;

    /// The game's page in the store; "{0}" stands for the application id.
    std::string storePage;

    std::string localUserName;

    /// The leaderboards whose ids begin with one of these keep the lowest score, and all others the highest.
    List<std::string> lowerIsBetter;

    /// What the event log may take up on disk.
    int eventLogBytes = 0;
};

}  // namespace Orvik::Service
