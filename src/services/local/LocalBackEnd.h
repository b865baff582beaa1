#pragma once

#include "services/ServiceCore.h"

namespace Orvik::Service {

enum class Behaviour { Work, Fail, StaySilent };

/// A service that lives on this device. It answers each request once, on the next frame, whatever the time scale.
class LocalBackEnd {
public:
    /// For tests: how requests made from now on are met.
    Behaviour behaviour = Behaviour::Work;

protected:
    /// The answer is told whether the request is to work.
    void Answer(Action<bool> answer) const;

    static Completion CompletionOf(bool works) { return works ? Completion::Done : Completion::Failed; }
};

}  // namespace Orvik::Service
