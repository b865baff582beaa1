/*
 * Answers the phone-system calls on the desktop, from the engine's clock, device and log or with a
 * fixed reply.
 */
#include "framework/platform/QNative.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"

namespace Orvik::Common::QNative {

std::int64_t getMillisSinceBoot() {
    return Clock::MillisecondsSinceBoot();
}

int getVersionCode() {
    return Device::VersionCode();
}

bool isOnline() {
    // Rests on the device's own word; WebServices::Probe is the one that tries a page.
    return Device::IsNetworkReachable();
}

bool isAppInstalled(std::string_view packageName) {
    return packageName == Device::ApplicationId();
}

std::optional<std::string> getMarketLink(std::string_view /*packageName*/) {
    return std::nullopt;
}

void showToast(std::string_view message) {
    Log::Info(message);
}

}  // namespace Orvik::Common::QNative
