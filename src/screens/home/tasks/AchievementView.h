#pragma once

#include "data/tasks/AchievementData.h"
#include "screens/home/tasks/TaskView.h"

namespace BW::UI {

/// A row of the achievements: the current step of one chain. Claiming a step shows the next.
class AchievementView final : public TaskView<AchievementData> {
public:
    static void Describe(Fields<AchievementView>& fields) { fields.Base<TaskView<AchievementData>>(); }

    void BtnClaim_Pressed() override;
};

}  // namespace BW::UI
