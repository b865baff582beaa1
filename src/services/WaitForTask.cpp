#include "services/WaitForTask.h"

#include "engine/core/Log.h"

namespace Orvik::Service {

Wait WaitForTask::operator co_await() const {
    // A temporary in a co_await expression lives until the routine goes on.
    return Until([this] {
        if (m_Task->isCompleted && m_Task->IsFaulted()) LogFault(m_Task->fault);
        return m_Task->isCompleted;
    });
}

void WaitForTask::LogFault(const std::string& fault) const {
    Log::Error(fault);
}

}  // namespace Orvik::Service
