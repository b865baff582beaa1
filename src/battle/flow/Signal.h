#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Lets a routine wait for a callback: hand out `Raiser()`, then `co_await` the signal.
class Signal {
public:
    Action<> Raiser() const {
        return [raised = m_Raised] { *raised = true; };
    }

    Wait operator co_await() const {
        return Until([raised = m_Raised] { return *raised; });
    }

private:
    Shared<bool> m_Raised = MakeShared<bool>(false);
};

}  // namespace BW::GamePlay
