#pragma once

#include "data/ids/TutorialId.h"
#include "data/save/DataGroup.h"
#include "data/save/fields/ListData.h"
#include "data/save/fields/ValueData.h"

namespace BW::Data {

/// How far the player has come in one tutorial, whose id it shares.
class TutorialData : public DataGroup {
public:
    explicit TutorialData(TutorialId id) : DataGroup(static_cast<int>(id)) {}

    bool Finished() const { return m_Finished.Value(); }
    void SetFinish(bool value) { m_Finished.SetValue(value); }

    bool IsStepFinished(int stepId) const { return m_FinishedSteps.Contain(stepId); }
    void FinishStep(int stepId) {
        if (!IsStepFinished(stepId)) m_FinishedSteps.Add(stepId);
    }

private:
    BoolData& m_Finished = AddData<BoolData>(0);
    ListData<int>& m_FinishedSteps = AddData<ListData<int>>(1);
};

/// Which tutorials are behind the player, so that each runs once.
class TutorialsGroup : public DataGroup {
public:
    explicit TutorialsGroup(int id);

    Ref<TutorialData> GetTutorial(TutorialId id) const {
        return m_Tutorials.GetData<TutorialData>(static_cast<int>(id));
    }
    List<Ref<TutorialData>> GetFinishedTutorials() const;

    /// Also true, and from then on recorded, when the player has already done what it teaches.
    bool IsFinished(TutorialId id);
    void Finish(TutorialId id);

    using DataGroup::Reset;
    void Reset(TutorialId id);

private:
    DataGroup& m_Tutorials = AddData<DataGroup>(0);
};

}  // namespace BW::Data
