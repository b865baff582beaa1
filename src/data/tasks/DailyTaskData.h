#pragma once

#include "data/tasks/TaskData.h"

namespace BW::Data {

/// A task that may be drawn for a day.
class DailyTaskData : public TaskData {
public:
    explicit DailyTaskData(const DailyTaskDefinition& definition) : TaskData(definition) {}

    bool CanDisplay() const override { return ProgressCounter().IsActive() || Finished(); }
    std::optional<RewardList> Claim() override;

private:
    void OnProgressChanged() override;
};

}  // namespace BW::Data
