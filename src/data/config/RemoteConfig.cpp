/*
 * Supplies the remote service with its start values and reads settings back from it by the name of
 * their enum entry. Values move in a circle: stored preferences become the defaults of this run,
 * and the service's values are stored for the next.
 */
#include "data/config/RemoteConfig.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "services/remote/QBackendRemote.h"

namespace BW::Data {

namespace {

using Config = RemoteConfig::Config;

// The built-in defaults. A fetched value is kept for the next start with the type of its table.

constexpr std::pair<Config, std::string_view> kTexts[] = {
    {Config::ENABLE_INTERSTITIAL_DEFEAT, "true"}, {Config::ENABLE_INTERSTITIAL_VICTORY, "true"},
    {Config::ENABLE_BANNER_HOME, "false"},        {Config::ENABLE_BANNER_PAUSE, "false"},
    {Config::ENABLE_BANNER_GAMEPLAY, "false"},    {Config::ENABLE_BANNER_ABI_SELECT, "false"},
    {Config::ENABLE_BANNER_DEFEAT, "false"},      {Config::ENABLE_BANNER_VICTORY, "false"},
    {Config::INTERSTITIAL_ADS_INTERVAL, "300"},   {Config::TEST_DEVICE_IDS, "[]"},
    {Config::ADAPTIVE_BANNER, "false"},           {Config::CLOUD_SAVE_ENABLED, "true"},
    {Config::FAKE_LEADERBOARD, "true"},           {Config::PRE_UNLOCK_WEAPON, "true"},
};

constexpr std::pair<Config, int> kIntegers[] = {
    {Config::AD_LIMIT_GET_EXTRA, 3},      {Config::AD_LIMIT_REROLL, 3},   {Config::AD_LIMIT_GET_EXTRA_SPECIAL, 6},
    {Config::AD_LIMIT_REROLL_SPECIAL, 6}, {Config::FREE_REROLL_LIMIT, 1},
};

struct Defaults {
    // Runs once per run, so a later save does not alter the defaults already handed out. The
    // tables' own values serve only for keys that have nothing stored.
    Defaults() {
        for (const auto& [key, text] : kTexts) values[EnumName(key)] = Preferences::GetString(EnumName(key), text);
        for (const auto& [key, number] : kIntegers) values[EnumName(key)] = Preferences::GetInt(EnumName(key), number);
        // Never kept: only a service that answers may ask for an update.
        values[EnumName(Config::IN_APP_UPDATE)] = false;
    }

    RemoteDefaults values;
};

}  // namespace

const RemoteDefaults& RemoteConfig::defaultRemoteConfig() {
    return PerRun<Defaults>().values;
}

void RemoteConfig::SaveLastRemoteConfig() {
    // Before a fetch there is nothing new to keep, and the stored values stay as they are.
    if (!QBackendRemote::fetched()) return;
    // Each table is written with the same type as the constructor reads, so moving a key between
    // tables changes how its stored value is read. IN_APP_UPDATE is in neither table and is
    // therefore not stored.
    for (const auto& [key, builtIn] : kTexts) Preferences::SetString(EnumName(key), GetString(key));
    for (const auto& [key, builtIn] : kIntegers) Preferences::SetInt(EnumName(key), GetInt(key));
}

std::string RemoteConfig::GetString(Config key) {
    return QBackendRemote::GetStringValue(EnumName(key));
}

bool RemoteConfig::GetBool(Config key) {
    return QBackendRemote::GetBoolValue(EnumName(key));
}

double RemoteConfig::GetNumber(Config key) {
    return QBackendRemote::GetNumberValue(EnumName(key));
}

bool RemoteConfig::IsTester() {
    // The listed ids are in upper case and the comparison is exact, so the device's id is raised
    // to match.
    return TestDeviceIds().Contains(ToUpperAscii(Device::UniqueId()));
}

}  // namespace BW::Data
