#pragma once

#include "services/remote/RemoteService.h"

namespace BW::Data {

/// The settings that a service may change after release. Fetched values become the defaults of the next start.
class RemoteConfig {
public:
    /// The names are the keys, both of the service and in the preference store.
    enum class Config {
        ENABLE_INTERSTITIAL_DEFEAT,
        ENABLE_INTERSTITIAL_VICTORY,
        ENABLE_BANNER_HOME,
        ENABLE_BANNER_PAUSE,
        ENABLE_BANNER_GAMEPLAY,
        ENABLE_BANNER_ABI_SELECT,
        ENABLE_BANNER_DEFEAT,
        ENABLE_BANNER_VICTORY,
        INTERSTITIAL_ADS_INTERVAL,
        TEST_DEVICE_IDS,
        ADAPTIVE_BANNER,
        CLOUD_SAVE_ENABLED,
        FAKE_LEADERBOARD,
        PRE_UNLOCK_WEAPON,
        AD_LIMIT_GET_EXTRA,
        AD_LIMIT_REROLL,
        AD_LIMIT_GET_EXTRA_SPECIAL,
        AD_LIMIT_REROLL_SPECIAL,
        FREE_REROLL_LIMIT,
        IN_APP_UPDATE,
    };

    /// For start-up to hand to the service: the values stored by an earlier run, or else the built-in ones.
    static const RemoteDefaults& defaultRemoteConfig();
    /// Does nothing until fetched values are active.
    static void SaveLastRemoteConfig();

    static std::string GetString(Config key);
    static bool GetBool(Config key);
    static double GetNumber(Config key);
    /// Cut toward zero.
    static int GetInt(Config key) { return Math::TruncToInt(GetNumber(key)); }

    /// Reads the value as JSON. One that is unreadable gives an empty T.
    template <class T>
    static T GetObject(Config key) {
        return FromJsonText<T>(GetString(key)).value_or(T());
    }

    static bool EnableInterstitialDefeat() { return GetBool(Config::ENABLE_INTERSTITIAL_DEFEAT); }
    static bool EnableInterstitialVictory() { return GetBool(Config::ENABLE_INTERSTITIAL_VICTORY); }
    /// The fewest seconds between two interstitials.
    static int ShowInterstitialAdsInterval() { return GetInt(Config::INTERSTITIAL_ADS_INTERVAL); }

    static bool EnableBannerHome() { return GetBool(Config::ENABLE_BANNER_HOME); }
    static bool EnableBannerPause() { return GetBool(Config::ENABLE_BANNER_PAUSE); }
    static bool EnableBannerGameplay() { return GetBool(Config::ENABLE_BANNER_GAMEPLAY); }
    static bool EnableBannerAbiSelect() { return GetBool(Config::ENABLE_BANNER_ABI_SELECT); }
    static bool EnableBannerDefeat() { return GetBool(Config::ENABLE_BANNER_DEFEAT); }
    static bool EnableBannerVictory() { return GetBool(Config::ENABLE_BANNER_VICTORY); }
    static bool AdaptiveBanner() { return GetBool(Config::ADAPTIVE_BANNER); }

    static bool CloudSaveEnabled() { return GetBool(Config::CLOUD_SAVE_ENABLED); }
    static bool PreUnlockWeapon() { return GetBool(Config::PRE_UNLOCK_WEAPON); }
    static int FreeReRollLimit() { return GetInt(Config::FREE_REROLL_LIMIT); }
    static bool InAppUpdate() { return GetBool(Config::IN_APP_UPDATE); }

    /// In upper case.
    static List<std::string> TestDeviceIds() { return GetObject<List<std::string>>(Config::TEST_DEVICE_IDS); }
    static bool IsTester();
};

}  // namespace BW::Data
