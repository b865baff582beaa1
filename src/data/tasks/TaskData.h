#pragma once

#include "data/tasks/ProgressCounterData.h"
#include "data/tasks/TaskDefinition.h"

namespace BW::Data {

/// The saved state of a daily task or an achievement: closed, open and counting, or finished.
class TaskData : public DataGroup {
public:
    explicit TaskData(const TaskDefinition& definition);

    /// Whether its rewards have been claimed.
    bool Finished() const { return m_Finished.Value(); }
    ProgressCounterData& ProgressCounter() const { return m_ProgressCounter; }

    /// Starts counting. A finished task opens only with `resetCounter`.
    void Open(bool resetCounter);
    void Close();

    virtual bool CanDisplay() const = 0;
    virtual bool CanClaim() const;
    /// None when it cannot be claimed.
    virtual std::optional<RewardList> Claim();
    virtual RewardList GetRewardsInfo() const { return baseData.GetRewardsInfo(); }

    /// From 0 to 1.
    virtual float GetCurProgress() const;
    virtual std::string GetCurProgressText() const;
    virtual std::string GetDescription() const;

    const TaskDefinition& baseData;
    Event<const RewardList&> onClaimed;
    Event<> onFinished;
    /// It has been announced as claimable since it was last claimed.
    bool noticed = false;

protected:
    virtual void OnProgressChanged() = 0;

    /// True once for each time that it becomes claimable.
    bool TakeNotice() { return CanClaim() && !std::exchange(noticed, true); }

private:
    std::string TargetName() const;

    BoolData& m_Finished = AddData<BoolData>(0);
    ProgressCounterData& m_ProgressCounter;
};

}  // namespace BW::Data
