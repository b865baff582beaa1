#pragma once

#include "data/shop/ShopItemDefinition.h"
#include "data/timers/TimerTask.h"

namespace BW::Data {

/// What the player has bought and holds of one shop item, whose id it shares.
class ShopItemData : public DataGroup {
public:
    explicit ShopItemData(int id);

    virtual const ShopItemDefinition& Definition() const;
    bool Displayable() const { return Definition().visible; }

    int SoldCount() const { return m_SoldCount.Value(); }
    int SoldCountOfSession() const { return m_SoldCountOfSession.Value(); }
    int StockNumber() const { return m_StockNumber.Value(); }
    int UsageNumber() const { return m_UsageNumber.Value(); }

    /// Whether the next unit costs no currency.
    bool IsFree() const;
    bool CanPay() const;
    virtual bool ReachedMaxBuy() const;
    virtual bool CanBuy() const;

    /// Buys a unit, to open now or to keep in stock.
    virtual bool BuyIn(bool consumeNow);
    /// Opens a unit from stock.
    virtual bool Use();
    virtual void AddToStock(int value) { m_StockNumber.Add(value); }

    /// Makes sure that a session is running, as soon as the time service has answered.
    void CheckIn();
    bool InSession() const;
    /// Seconds left on the session's timer.
    std::int64_t SessionDuration() const { return m_SessionCountdownTimer.RemainSeconds(); }
    /// 0 outside its window.
    double GetSecondsTillEndSession() const;
    double GetSecondsTillNextSession() const;

    virtual void ResetSoldCount();
    virtual void ResetSession();

    virtual RewardList GetDefaultRewards() const { return Definition().GetRewardsInfo(); }
    /// Grants what one unit holds.
    virtual RewardList ClaimRewards();

    Event<> onSessionUpdated;
    Event<const RewardList&> onClaimed;
    /// For views; -1 for none.
    int Rarity = -1;

private:
    int Price() const { return Math::RoundToInt(Definition().price); }
    void OnTimeFetched(bool success);
    void RunSessionTimer();
    void StartNewSession();

    IntegerData& m_SoldCount = AddData<IntegerData>(0);
    IntegerData& m_SoldCountOfSession = AddData<IntegerData>(1);
    IntegerData& m_StockNumber = AddData<IntegerData>(2);
    IntegerData& m_UsageNumber = AddData<IntegerData>(3);
    TimerTask& m_SessionCountdownTimer = AddData<TimerTask>(4);
    /// Whether the server's time was known when the session began.
    BoolData& m_SessionOnline = AddData<BoolData>(5);
};

}  // namespace BW::Data
