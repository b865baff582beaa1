#pragma once

#include "data/economy/CurrencyData.h"
#include "data/ids/IDs.h"
#include "data/timers/TimerTask.h"

namespace BW::Data {

/// Gold, gems, parts, and the stamina that comes back with time. With `addToTask`, spending counts towards tasks.
class CurrenciesGroup : public DataGroup {
public:
    explicit CurrenciesGroup(int id);

    // An id that is not held, such as real money, reads as 0 and cannot be changed.
    int Value(int id) const;
    void Set(int id, int value);
    void Add(int id, int value, bool addToTask = true);
    bool CanPay(int id, int value) const { return Value(id) >= value; }
    /// False, with nothing changed, when too little is held.
    bool Pay(int id, int value, bool addToTask = true);

    int TotalGold() const { return Value(IDs::CURRENCY_G_COIN); }
    void SetGold(int value) { Set(IDs::CURRENCY_G_COIN, value); }
    void AddGold(int value, bool addToTask = true) { Add(IDs::CURRENCY_G_COIN, value, addToTask); }
    bool CanPayGold(int value) const { return CanPay(IDs::CURRENCY_G_COIN, value); }
    bool PayGold(int value, bool addToTask = true) { return Pay(IDs::CURRENCY_G_COIN, value, addToTask); }

    int TotalGem() const { return Value(IDs::CURRENCY_V_COIN); }
    void SetGem(int value) { Set(IDs::CURRENCY_V_COIN, value); }
    void AddGem(int value, bool addToTask = true) { Add(IDs::CURRENCY_V_COIN, value, addToTask); }
    bool CanPayGem(int value) const { return CanPay(IDs::CURRENCY_V_COIN, value); }
    bool PayGem(int value, bool addToTask = true) { return Pay(IDs::CURRENCY_V_COIN, value, addToTask); }

    int TotalStamina() const { return Value(IDs::CURRENCY_STAMINA); }
    /// Never above the cap.
    void SetStamina(int value);
    /// A `limited` amount only fills up to the cap.
    void AddStamina(int value, bool limited, bool addToTask = true);
    bool CanPayStamina(int value) const { return CanPay(IDs::CURRENCY_STAMINA, value); }
    bool PayStamina(int value, bool addToTask = true);

    /// Regeneration runs while stamina is below the cap. The operations that name stamina all end with this.
    void CheckFullStamina();
    /// Seconds to the next point.
    std::int64_t StaminaRegenCountdown() const { return m_StaminaRegenTimer.RemainSeconds(); }

    /// Fusing makes `numberFused` parts of a currency, each from several of the one below it.
    bool CanFuse(int outputCurrency, int numberFused, std::string& message) const;
    bool FuseRarityParts(int outputCurrency, int numberFused, bool addToTask = true);

    void PostLoad() override;
    void PostReload() override { CheckFullStamina(); }

private:
    void OnStaminaRegenerated(TimerTask& timer, std::int64_t remainSeconds);

    DataGroup& m_Currencies = AddData<DataGroup>(1);
    TimerTask& m_StaminaRegenTimer = AddData<TimerTask>(2);
};

}  // namespace BW::Data
