#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Service {

/// How an asynchronous request ended.
enum class Completion { Done, Failed, Canceled };

enum class DependencyStatus { Available, Unavailable, Unknown };

/// What analytics, crash reports and remote configuration have in common.
class ServiceCore {
public:
    virtual ~ServiceCore() = default;

    /// Looks for what the services need on this device, and mends it if it can. The status is Unknown unless the
    /// check is Done.
    virtual void CheckDependencies(Action<Completion, DependencyStatus> onChecked) = 0;
};

}  // namespace Orvik::Service
