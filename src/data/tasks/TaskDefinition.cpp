/*
 * Binds the fields of a task row to their keys, and chooses the texts shown for a task: the
 * localized one, or the row's own when that is empty.
 */
#include "data/tasks/TaskDefinition.h"

#include "data/ids/IDs.h"
#include "framework/util/Roman.h"
#include "localization/LocalizationTask.h"

namespace BW::Data {

void TaskDefinition::Describe(Fields<TaskDefinition>& fields) {
    fields.Base<RewardsCollection>();
    fields.Add("name", &TaskDefinition::name);
    fields.Add("nameLocalizedIdString", &TaskDefinition::nameLocalizedIdString);
    fields.Add("id", &TaskDefinition::id);
    fields.Add("description", &TaskDefinition::description);
    fields.Add("descLoacalizedIdString", &TaskDefinition::descLoacalizedIdString);
    fields.Add("difficult", &TaskDefinition::difficult);
    fields.Add("group", &TaskDefinition::group);
    fields.Add("taskType", &TaskDefinition::taskType);
    fields.Add("sufficentNumber", &TaskDefinition::sufficentNumber);
    fields.Add("sufficentTargetId", &TaskDefinition::sufficentTargetId);
}

std::string TaskDefinition::GetName() const {
    // The numeral goes in as an argument of the localized text, so a difficulty of 3 is passed as
    // "III". The fallback name is returned without it.
    const std::string localized = LocalizationTask::Get(nameLocalizedIdString, Roman::To(difficult));
    return localized.empty() ? name : localized;
}

std::string TaskDefinition::GetDescription() const {
    const std::string localized = LocalizationTask::Get(descLoacalizedIdString);
    // Either text still holds its placeholders; TaskData::GetDescription fills them in.
    return localized.empty() ? description : localized;
}

bool TaskDefinition::NotAvailableForVip2() const {
    // Spending is ruled out only for stamina. A task for another currency, or for any currency
    // (target 0), remains available.
    return taskType == IDs::TASK_WATCH_ADS ||
           (taskType == IDs::TASK_SPEND_CURRENCY && sufficentTargetId == IDs::CURRENCY_STAMINA);
}

}  // namespace BW::Data
