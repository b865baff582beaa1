#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Service {

/// The state of a request that its caller polls: `co_await Until([task] { return task->isCompleted; })`.
struct TaskState {
    bool IsFaulted() const { return !fault.empty(); }

    bool isCompleted = false;

    /// The name of what went wrong.
    std::string fault;
};

template <class Result>
struct Task : TaskState {
    static Shared<Task> Completed(Result result = {}) {
        return MakeShared<Task>(Task{{.isCompleted = true}, std::move(result)});
    }

    Result result{};
};

}  // namespace Orvik::Service
