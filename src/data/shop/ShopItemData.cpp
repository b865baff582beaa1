/*
 * Sells, stocks and opens shop items, and limits their sale to timed sessions. A purchase passes
 * CanBuy, is paid, is counted, and then either claims its rewards at once or goes into stock for
 * Use to open later. Sessions run beside this: CheckIn waits for the time service, starts a
 * countdown for the rest of the current window and clears the session's sold count, on which both
 * the limits and the free units depend.
 */
#include "data/shop/ShopItemData.h"

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/economy/LogicAPI.h"
#include "data/timers/TimerTaskManager.h"
#include "framework/time/TimeHelper.h"

namespace BW::Data {

namespace {

/// The day on which a session group's window opens; none for a daily one.
std::optional<DayOfWeek> OpeningDay(int sessionGroup) {
    // The group gives only the opening day. The length of the window comes from sessionDuration,
    // so one from the start of Monday to the end of Friday needs 432000 seconds.
    if (sessionGroup == IDs::SHOP_SESSION_WEEKDAY) return DayOfWeek::Monday;
    if (sessionGroup == IDs::SHOP_SESSION_WEEKEND) return DayOfWeek::Saturday;
    if (sessionGroup < IDs::SHOP_SESSION_SUNDAY || sessionGroup > IDs::SHOP_SESSION_SATURDAY) return std::nullopt;
    // The ids must run from Sunday to Saturday in the order of DayOfWeek: SHOP_SESSION_SUNDAY + 2
    // is Tuesday.
    return static_cast<DayOfWeek>(sessionGroup - IDs::SHOP_SESSION_SUNDAY);
}

bool Reached(int count, int limit) {
    return limit > 0 && count >= limit;
}

}  // namespace

ShopItemData::ShopItemData(int id) : DataGroup(id) {
    // Windows that follow each other without a gap roll over here. After a gap no session starts
    // until the next CheckIn.
    m_SessionCountdownTimer.SetOnComplete([this](TimerTask&, std::int64_t) { StartNewSession(); });
}

const ShopItemDefinition& ShopItemData::Definition() const {
    return *DataCollection::Instance().GetShopItem(Id());
}

bool ShopItemData::IsFree() const {
    const ShopItemDefinition& item = Definition();
    if (Reached(SoldCountOfSession(), item.maxBuyPerSession)) return false;
    // With freeAtStartSession at 1, the first unit of a session is free and the second has its
    // price.
    return item.IsFree() || (SoldCountOfSession() < item.freeAtStartSession && InSession());
}

bool ShopItemData::CanPay() const {
    return Price() <= 0 || GameData::Instance()->CurrenciesGroup().CanPay(Definition().currency, Price());
}

bool ShopItemData::ReachedMaxBuy() const {
    const ShopItemDefinition& item = Definition();
    return Reached(SoldCount(), item.maxBuy) || Reached(SoldCountOfSession(), item.maxBuyPerSession) ||
           Reached(StockNumber(), item.maxOwned);
}

bool ShopItemData::CanBuy() const {
    return (IsFree() || CanPay()) && !ReachedMaxBuy() && InSession();
}

bool ShopItemData::BuyIn(bool consumeNow) {
    if (!CanBuy()) return false;
    GameData& game = *GameData::Instance();
    // Payment comes before the counters: a failed one must leave them as they were, and IsFree
    // itself depends on them.
    if (!IsFree() && Price() > 0 && !game.CurrenciesGroup().Pay(Definition().currency, Price())) return false;

    // Counted before the rewards are claimed, because ClaimRewards knows the first purchase by a
    // sold count of 1.
    m_SoldCount.Add(1);
    m_SoldCountOfSession.Add(1);
    if (consumeNow) {
        m_UsageNumber.Add(1);
        ClaimRewards();
    } else {
        AddToStock(1);
    }
    game.Save();
    return true;
}

bool ShopItemData::Use() {
    // Stock can be opened outside the session and beyond the buying limits, as neither is asked
    // here.
    if (StockNumber() <= 0) return false;
    m_UsageNumber.Add(1);
    AddToStock(-1);
    ClaimRewards();
    GameData::Instance()->Save();
    return true;
}

RewardList ShopItemData::ClaimRewards() {
    RewardList rewards = GetDefaultRewards();
    if (Definition().topUp && SoldCount() == 1) {
        // Doubled in the local list before it is collected, so the definition keeps its amounts
        // for later purchases.
        for (RewardInfo& reward : rewards) reward.value *= 2;
    }
    rewards = LogicAPI::CollectRewards(rewards);
    onClaimed.Raise(rewards);
    return rewards;
}

void ShopItemData::ResetSoldCount() {
    m_SoldCount.SetValue(0);
    ResetSession();
}

void ShopItemData::ResetSession() {
    m_SoldCountOfSession.SetValue(0);
    onSessionUpdated.Raise();
}

bool ShopItemData::InSession() const {
    // An item without a window needs its own case, because its seconds till the end are 0 as well.
    return Definition().sessionDuration == 0 || GetSecondsTillEndSession() > 0;
}

double ShopItemData::GetSecondsTillEndSession() const {
    const ShopItemDefinition& item = Definition();
    if (!item.HasLimitedSession()) return 0;

    const DateTime now = TimerTaskManager::Instance().GetNow();
    const std::optional<DayOfWeek> day = OpeningDay(item.sessionGroup);
    const DateTime start =
        (day ? TimeHelper::GetStartTimeOfWeekDay(now, *day) : now.Date()).AddSeconds(item.sessionStartTime);
    const DateTime end = start.AddSeconds(item.sessionDuration);
    // The end itself is outside the window. A daily one that starts at 36000 and lasts 7200
    // seconds has 3600 left at 11:00 and 0 at 12:00.
    return start <= now && now < end ? (end - now).TotalSeconds() : 0;
}

double ShopItemData::GetSecondsTillNextSession() const {
    const ShopItemDefinition& item = Definition();
    if (!item.HasLimitedSession()) return 0;

    const DateTime now = TimerTaskManager::Instance().GetNow();
    double seconds = item.sessionStartTime;
    if (item.sessionGroup == IDs::SHOP_SESSION_EVERYDAY) seconds += TimeHelper::GetSecondsTillMidNight(now);
    if (const auto day = OpeningDay(item.sessionGroup)) seconds += TimeHelper::GetSecondsTillDayOfWeek(*day, now);
    return seconds;
}

void ShopItemData::CheckIn() {
    TimerTaskManager& clock = TimerTaskManager::Instance();
    if (clock.TimeServerFetched()) return RunSessionTimer();
    // Repeated check-ins would otherwise subscribe the item several times.
    clock.OnFetched.RemoveAll(this);
    clock.OnFetched.Add(this, &ShopItemData::OnTimeFetched);
}

void ShopItemData::OnTimeFetched(bool success) {
    // After a failure the item stays subscribed, to hear of a later success, but its session
    // starts without waiting for that.
    if (success) TimerTaskManager::Instance().OnFetched.RemoveAll(this);
    RunSessionTimer();
}

void ShopItemData::RunSessionTimer() {
    // A running session must not be started again: that would clear its sold count and hand out
    // its limits and free units anew.
    if (!m_SessionCountdownTimer.IsRunning()) StartNewSession();
}

void ShopItemData::StartNewSession() {
    // Rounded up, so that the timer ends inside the next window and not a moment before it.
    const int seconds = Math::CeilToInt(GetSecondsTillEndSession());
    // Outside the window, and for items without one, the old sold count stays. Inside it the timer
    // gets only what is left: an hour into a window of two hours, 3600 seconds.
    if (seconds <= 0) return;
    m_SessionCountdownTimer.Start(seconds);
    m_SessionOnline.SetValue(TimerTaskManager::Instance().TimeServerFetched());
    ResetSession();
}

}  // namespace BW::Data
