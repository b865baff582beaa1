#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Marks a piece of an arena as a place for a sentry.
class SentryPlatform : public Component {};

}  // namespace BW::GamePlay
