#pragma once

#include "data/tasks/DailyTaskData.h"
#include "screens/home/tasks/TaskView.h"

namespace BW::UI {

/// A row of today's tasks. A task may be swapped for another with one of the day's renewals; claiming the task of
/// finishing the others brings its next, harder step.
class DailyTaskView final : public TaskView<DailyTaskData> {
public:
    static void Describe(Fields<DailyTaskView>& fields);

    void Refresh() override;
    void BtnClaim_Pressed() override;
    void BtnGetNewDailyTask_Pressed();

    Ref<JustButton> BtnGetNewTask() const { return m_BtnGetNewTask; }

private:
    void OnStart() override;
    void RenewTask();

    Ref<JustButton> m_BtnGetNewTask;
};

}  // namespace BW::UI
