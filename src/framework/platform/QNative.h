#pragma once

#include <optional>

#include "framework/Namespaces.h"

/// What the game asks of the phone's own system. The desktop gives its nearest equivalent.
namespace Orvik::Common::QNative {

/// The one-time set-up of the link to that system, of which the desktop needs none.
inline void config() {}

/// Counts on while the device sleeps, and is deaf to changes of the date.
std::int64_t getMillisSinceBoot();
int getVersionCode();
bool isOnline();

/// The desktop knows no package but the game's own.
bool isAppInstalled(std::string_view packageName);

/// None where there is no store, as on the desktop.
std::optional<std::string> getMarketLink(std::string_view packageName);

/// The desktop writes it to the log.
void showToast(std::string_view message);

}  // namespace Orvik::Common::QNative
