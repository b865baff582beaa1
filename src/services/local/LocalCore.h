#pragma once

#include "services/local/LocalBackEnd.h"

namespace Orvik::Service {

/// The local services depend on nothing.
class LocalCore : public ServiceCore, public LocalBackEnd {
public:
    void CheckDependencies(Action<Completion, DependencyStatus> onChecked) override {
        Answer([=, this](bool works) { onChecked(CompletionOf(works), works ? status : DependencyStatus::Unknown); });
    }

    /// For tests: what a check that works finds.
    DependencyStatus status = DependencyStatus::Available;
};

}  // namespace Orvik::Service
