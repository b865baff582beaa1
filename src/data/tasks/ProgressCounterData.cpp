/*
 * Moves a task's count while it is active, in one of two ways. Types that measure the player's
 * state are counted afresh from the game data whenever a matching event arrives; the others add up
 * the values of task reports. Both ways end in onProgressChanged, through which the owning task
 * hears of them.
 */
#include "data/tasks/ProgressCounterData.h"

#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/events/EquipmentEvents.h"
#include "data/events/ProgressEvents.h"
#include "data/events/TaskEvents.h"
#include "data/ids/IDs.h"
#include "data/progress/ProgressGroup.h"
#include "data/tasks/TasksGroup.h"

namespace BW::Data {

namespace {

/// The count of a task that measures the player's state; none for one that sums up reports.
std::optional<int> Measure(int taskType) {
    const GameData& game = *GameData::Instance();
    const auto owned = [&](int rarity) {
        return game.EquipmentsGroupV2().Inventory().GetItemsByMinRarity(rarity).Count();
    };
    switch (taskType) {
        case IDs::TASK_REACH_LEVEL: return game.ProgressGroup().PlayerLevel();
        case IDs::TASK_COMPLETE_DAILY_QUESTS: return game.TasksGroup().CountFinishedDailyTasks();
        case IDs::TASK_RANKUP_EQUIPMENT_RARE: return owned(IDs::RARITY_RARE);
        case IDs::TASK_RANKUP_EQUIPMENT_EPIC: return owned(IDs::RARITY_EPIC);
        case IDs::TASK_RANKUP_EQUIPMENT_LEGENDARY: return owned(IDs::RARITY_LEGENDARY);
        default: return std::nullopt;
    }
}

// For these three types the target id is ignored, so a report of the right type counts whatever it
// names.
bool HasTargets(int taskType) {
    return taskType != IDs::TASK_WATCH_ADS && taskType != IDs::TASK_CLEAR_AREAS && taskType != IDs::TASK_DIE;
}

}  // namespace

void ProgressCounterData::SetActive(bool value) {
    // The exchange stores the new value and yields the old one, so a repeated call neither
    // subscribes twice nor counts again.
    if (value == std::exchange(m_IsActive, value)) return;
    Subscribe(value);
    if (!value) return;
    // Must follow the change of m_IsActive, since SetCount ignores an inactive counter.
    Recount();
    // A goal of completing one map is met at once if that map is already completed. The value is
    // set directly, without raising onProgressChanged.
    if (CurValue() == 0 && HasCompletedTargetMap()) m_CurCount.SetValue(1);
}

void ProgressCounterData::Subscribe(bool subscribed) {
    const auto listen = [&]<class Record>(void (ProgressCounterData::*handler)(Record)) {
        if (subscribed) {
            EventDispatcher::AddListener<Record>(this, handler);
        } else {
            EventDispatcher::RemoveListener<Record>(this, handler);
        }
    };
    // One switch serves both adding and removing, so a listener is removed under the same event
    // type that it was added with.
    switch (m_TaskType) {
        case IDs::TASK_REACH_LEVEL: return listen(&ProgressCounterData::OnStateChanged<PlayerLevelChangedEvent>);
        case IDs::TASK_COMPLETE_DAILY_QUESTS:
            return listen(&ProgressCounterData::OnStateChanged<DailyTaskFinishedEvent>);
        case IDs::TASK_RANKUP_EQUIPMENT_RARE:
        case IDs::TASK_RANKUP_EQUIPMENT_EPIC:
        case IDs::TASK_RANKUP_EQUIPMENT_LEGENDARY:
            return listen(&ProgressCounterData::OnStateChanged<EquipmentRarityChangedEvent>);
        default: return listen(&ProgressCounterData::OnTaskReported);
    }
}

void ProgressCounterData::SetCount(int value) {
    if (!m_IsActive) return;
    m_CurCount.SetValue(value);
    onProgressChanged.Raise();
}

void ProgressCounterData::AddCount(int value) {
    if (!m_IsActive) return;
    m_CurCount.Add(value);
    onProgressChanged.Raise();
}

void ProgressCounterData::ResetCounter() {
    // Works on an inactive counter too: TaskData::Open closes the task before it resets the count.
    m_CurCount.SetValue(0);
    onProgressChanged.Raise();
}

void ProgressCounterData::Recount() {
    // Types that sum up reports have no measure and keep their saved count.
    if (const std::optional<int> count = Measure(m_TaskType)) SetCount(*count);
}

bool ProgressCounterData::HasCompletedTargetMap() const {
    // One map's completion can settle only a goal of exactly 1.
    if (m_TaskType != IDs::TASK_COMPLETE_MAP || m_MaxValue != 1) return false;
    const auto map = GameData::Instance()->MapsGroup().GetMap(m_TargetId);
    return map && map->IsCompleted(false);
}

void ProgressCounterData::OnTaskReported(TaskReportedEvent report) {
    if (report.taskType != m_TaskType) return;
    // A target id of 0 accepts a report about any target.
    if (m_TargetId == 0 || m_TargetId == report.targetId || !HasTargets(m_TaskType)) AddCount(report.value);
}

}  // namespace BW::Data
