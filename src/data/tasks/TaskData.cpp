/*
 * Takes a task from closed to open to finished. Open activates the counter and listens to it,
 * Claim marks the task finished, closes it and collects the rewards, and Close undoes what Open
 * did. The finished flag and the count are saved, but being open is not, so the owner has to open
 * its tasks again after a load.
 */
#include "data/tasks/TaskData.h"

#include "data/campaign/MapDefinition.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/LogicAPI.h"
#include "data/enemies/EnemyDefinition.h"
#include "data/equipment/EquipmentDefinition.h"
#include "data/ids/IDs.h"
#include "data/shop/ChestDefinition.h"
#include "engine/core/Strings.h"

namespace BW::Data {

TaskData::TaskData(const TaskDefinition& definition)
    : DataGroup(definition.id),
      baseData(definition),
      m_ProgressCounter(AddData<ProgressCounterData>(3, definition.taskType, definition.sufficentNumber,
                                                     definition.sufficentTargetId)) {}

void TaskData::Open(bool resetCounter) {
    if (resetCounter) {
        // Closing first keeps the reset from reaching OnProgressChanged, and lets an open task
        // pass the check below and be activated anew.
        Close();
        m_Finished.SetValue(false);
        m_ProgressCounter.ResetCounter();
    }
    if (Finished() || m_ProgressCounter.IsActive()) return;
    m_ProgressCounter.SetActive(true);
    // Added after the activation, so a count taken by SetActive does not reach OnProgressChanged.
    m_ProgressCounter.onProgressChanged.Add(this, &TaskData::OnProgressChanged);
}

void TaskData::Close() {
    m_ProgressCounter.SetActive(false);
    m_ProgressCounter.onProgressChanged.RemoveAll(this);
}

bool TaskData::CanClaim() const {
    return m_ProgressCounter.IsActive() && !Finished() && m_ProgressCounter.CurValue() >= baseData.sufficentNumber;
}

std::optional<RewardList> TaskData::Claim() {
    if (!CanClaim()) return std::nullopt;
    // Finished and closed before any reward is collected, so a further claim made from the code
    // called below gets none.
    m_Finished.SetValue(true);
    Close();
    // The claim has succeeded, hence an empty list and not none.
    if (baseData.rewardTypes.empty()) return RewardList();

    RewardList rewards = LogicAPI::CollectRewards(GetRewardsInfo(), false);
    onClaimed.Raise(rewards);
    onFinished.Raise();
    return rewards;
}

float TaskData::GetCurProgress() const {
    // 3 of 4 gives 0.75, while 6 of 4 is held at 1. Without the casts, 3 / 4 would be 0.
    return Math::Clamp01(static_cast<float>(m_ProgressCounter.CurValue()) /
                         static_cast<float>(baseData.sufficentNumber));
}

std::string TaskData::GetCurProgressText() const {
    // The count is not capped here, so 6 of 4 reads "6/4".
    return Format("{0}/{1}", m_ProgressCounter.CurValue(), baseData.sufficentNumber);
}

std::string TaskData::GetDescription() const {
    return Format(baseData.GetDescription(), baseData.sufficentNumber, TargetName());
}

std::string TaskData::TargetName() const {
    const DataCollection& data = DataCollection::Instance();
    const int target = baseData.sufficentTargetId;
    // Such an id names no record to look up, so the number itself is put in the text.
    if (target <= 0) return ToText(target);
    switch (baseData.taskType) {
        case IDs::TASK_COMPLETE_MAP: return data.GetMap(target)->name;
        case IDs::TASK_KILL_ENEMY: return data.GetEnemy(target)->name;
        case IDs::TASK_OPEN_CHEST: return data.GetChest(target)->name;
        case IDs::TASK_SPEND_CURRENCY: return data.GetCurrencyName(target);
        case IDs::TASK_UPGRADE_EQUIPMENT:
        case IDs::TASK_RANKUP_EQUIPMENT_RARE:
        case IDs::TASK_RANKUP_EQUIPMENT_EPIC:
        case IDs::TASK_RANKUP_EQUIPMENT_LEGENDARY: return data.GetEquipment(target)->name;
        default: return ToText(target);
    }
}

}  // namespace BW::Data
