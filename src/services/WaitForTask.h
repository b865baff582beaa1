#pragma once

#include "services/Task.h"

namespace Orvik::Service {

/// `co_await WaitForTask(task)` goes on once the task has completed. A fault goes to the error log.
class WaitForTask {
public:
    explicit WaitForTask(Shared<TaskState> task) : m_Task(std::move(task)) {}
    virtual ~WaitForTask() = default;

    Wait operator co_await() const;

protected:
    virtual void LogFault(const std::string& fault) const;

private:
    Shared<TaskState> m_Task;
};

/// The same wait, for storage requests, whose faults are always logged.
class WaitForTaskStorage final : public WaitForTask {
public:
    using WaitForTask::WaitForTask;
};

}  // namespace Orvik::Service
