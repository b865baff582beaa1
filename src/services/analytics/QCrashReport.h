#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Service {

/// Tells crash reports where the player was. It never throws, and works before the services are up.
class QCrashReport {
public:
    /// Replaces any earlier value of the key.
    static void SetCustomKey(const std::string& key, const std::string& value);
    static void SetUserId(const std::string& identifier);
    static void Log(const std::string& message);

    /// Records one that the game survived.
    static void LogException(const std::exception& exception);
};

}  // namespace Orvik::Service
