#pragma once

#include "data/save/DataGroup.h"
#include "data/save/fields/ValueData.h"

namespace BW::Data {

struct TaskReportedEvent;

/// The saved count of a task. While it is active it follows the game's events.
class ProgressCounterData : public DataGroup {
public:
    ProgressCounterData(int id, int taskType, int maxValue, int targetId)
        : DataGroup(id), m_TaskType(taskType), m_MaxValue(maxValue), m_TargetId(targetId) {}

    int CurValue() const { return m_CurCount.Value(); }
    int MaxValue() const { return m_MaxValue; }

    bool IsActive() const { return m_IsActive; }
    void SetActive(bool value);

    // These do nothing unless it is active.
    void SetCount(int value);
    void AddCount(int value);

    void ResetCounter();
    /// Tells nobody.
    void FillMax() { m_CurCount.SetValue(m_MaxValue); }

    Event<> onProgressChanged;

private:
    void Subscribe(bool subscribed);
    void Recount();
    bool HasCompletedTargetMap() const;
    void OnTaskReported(TaskReportedEvent report);

    template <class Record>
    void OnStateChanged(Record /*change*/) {
        Recount();
    }

    IntegerData& m_CurCount = AddData<IntegerData>(0);
    int m_TaskType;
    int m_MaxValue;
    int m_TargetId;
    bool m_IsActive = false;
};

}  // namespace BW::Data
