#pragma once

#include "data/economy/RewardDefinitions.h"

namespace BW::Data {

/// A goal, and what reaching it gives.
struct TaskDefinition : RewardsCollection {
    static void Describe(Fields<TaskDefinition>& fields);

    /// With its difficulty as a Roman numeral.
    std::string GetName() const;
    /// A format: {0} is the goal, and {1} the name of the target.
    std::string GetDescription() const;

    /// Watching adverts and spending stamina are never asked of a VIP.
    bool NotAvailableForVip2() const;

    int CompareTo(const TaskDefinition& other) const { return (id > other.id) - (id < other.id); }

    std::string name;
    std::string nameLocalizedIdString;
    int id = 0;
    std::string description;
    std::string descLoacalizedIdString;
    /// From 1, rising within its group.
    int difficult = 0;
    /// The tasks of a group are variants of one another.
    int group = 0;
    /// One of IDs::TASK_*.
    int taskType = 0;
    /// The count to reach.
    int sufficentNumber = 0;
    /// 0 for any target.
    int sufficentTargetId = 0;
};

/// A row of "Data/Achievements".
struct AchievementDefinition : TaskDefinition {};

/// A row of "Data/DailyQuests".
struct DailyTaskDefinition : TaskDefinition {
    static void Describe(Fields<DailyTaskDefinition>& fields) {
        fields.Base<TaskDefinition>();
        fields.Add("fixed", &DailyTaskDefinition::fixed);
    }

    bool fixed = false;
};

}  // namespace BW::Data
