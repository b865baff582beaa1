/*
 * Changes the amount of one currency and tells the rest of the game about it. Pay goes through
 * Add, so both raise the change event, report spending to tasks and log the flow of coins, while
 * Set raises only the change event.
 */
#include "data/economy/CurrencyData.h"

#include "data/GameData.h"
#include "data/events/ProgressEvents.h"
#include "data/events/TaskEvents.h"
#include "data/ids/Constants.h"
#include "data/ids/IDs.h"
#include "data/progress/ProgressGroup.h"
#include "services/analytics/QBackendAnalytics.h"

namespace BW::Data {

void CurrencyData::Set(int value) {
    if (value == Value()) return;
    m_Value.SetValue(value);
    EventDispatcher::Raise(CurrencyChangedEvent(Id(), value, value));
}

void CurrencyData::Add(int value, bool addToTask) {
    m_Value.Add(value);
    // Raised after the change, so a listener that reads the amount sees the new one.
    EventDispatcher::Raise(CurrencyChangedEvent(Id(), value, Value()));
    if (value < 0 && addToTask) {
        // Tasks get a positive amount: adding -50 reports 50.
        EventDispatcher::Raise(TaskReportedEvent(IDs::TASK_SPEND_CURRENCY, Id(), -value));
    }
    if (value != 0) LogFlow(value);
}

bool CurrencyData::Pay(int value, bool addToTask) {
    // Paying exactly what is held is allowed and leaves 0.
    if (Value() < value) return false;
    Add(-value, addToTask);
    return true;
}

void CurrencyData::LogFlow(int value) const {
    using namespace Constants;
    const bool gold = Id() == IDs::CURRENCY_G_COIN;
    if (!gold && Id() != IDs::CURRENCY_V_COIN) return;

    const char* parameter = value > 0 ? PARAM_IN : PARAM_OUT;
    QBackendAnalytics::LogEvent(gold ? EVENT_G_COIN : EVENT_V_COIN, parameter, value);
    // Until Passed2Days holds, the same amount is logged a second time under a separate event.
    if (!GameData::Instance()->ProgressGroup().Passed2Days()) {
        QBackendAnalytics::LogEvent(gold ? EVENT_DAY_0_2_G_COIN : EVENT_DAY_0_2_V_COIN, parameter, value);
    }
}

}  // namespace BW::Data
