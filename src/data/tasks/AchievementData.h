#pragma once

#include "data/tasks/TaskData.h"

namespace BW::Data {

/// One step of a chain of achievements. Claiming it opens the next.
class AchievementData : public TaskData {
public:
    explicit AchievementData(const AchievementDefinition& definition) : TaskData(definition) {}

    bool CanDisplay() const override { return ProgressCounter().IsActive(); }
    std::optional<RewardList> Claim() override;

private:
    void OnProgressChanged() override;
};

}  // namespace BW::Data
