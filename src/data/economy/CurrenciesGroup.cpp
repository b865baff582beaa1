/*
 * Holds an amount for each in-game currency and refills stamina with a timer. Calls are passed by
 * id to a CurrencyData, which changes the amount and raises the events. Whatever changes stamina
 * must end with CheckFullStamina, because that is what starts or stops the timer; the general Set,
 * Add and Pay do not do it. Fusing trades parts of one currency for the next and saves at once.
 */
#include "data/economy/CurrenciesGroup.h"

#include "data/GameData.h"
#include "data/ids/Constants.h"
#include "localization/LocalizationCommon.h"

namespace BW::Data {

using Constants::MAX_STAMINA;

CurrenciesGroup::CurrenciesGroup(int id) : DataGroup(id) {
    for (int currency = IDs::CURRENCY_G_COIN; currency <= IDs::CURRENCY_RELIC_PART; ++currency) {
        if (currency == IDs::CURRENCY_MONEY) continue;
        // Only stamina starts full; the other currencies start at 0.
        m_Currencies.AddData<CurrencyData>(currency, currency == IDs::CURRENCY_STAMINA ? MAX_STAMINA : 0);
    }
    m_StaminaRegenTimer.SetOnComplete(Bind(this, &CurrenciesGroup::OnStaminaRegenerated));
}

void CurrenciesGroup::PostLoad() {
    DataGroup::PostLoad();
    CheckFullStamina();
}

int CurrenciesGroup::Value(int id) const {
    const Ref<CurrencyData> currency = m_Currencies.GetData<CurrencyData>(id);
    return currency ? currency->Value() : 0;
}

void CurrenciesGroup::Set(int id, int value) {
    if (const Ref<CurrencyData> currency = m_Currencies.GetData<CurrencyData>(id)) currency->Set(value);
}

void CurrenciesGroup::Add(int id, int value, bool addToTask) {
    if (const Ref<CurrencyData> currency = m_Currencies.GetData<CurrencyData>(id)) currency->Add(value, addToTask);
}

bool CurrenciesGroup::Pay(int id, int value, bool addToTask) {
    const Ref<CurrencyData> currency = m_Currencies.GetData<CurrencyData>(id);
    return currency && currency->Pay(value, addToTask);
}

void CurrenciesGroup::SetStamina(int value) {
    Set(IDs::CURRENCY_STAMINA, std::min(value, MAX_STAMINA));
    CheckFullStamina();
}

void CurrenciesGroup::AddStamina(int value, bool limited, bool addToTask) {
    // Rewards may have lifted it above the cap, and regeneration must not take that away.
    const std::int64_t room = std::max<std::int64_t>(0, std::int64_t{MAX_STAMINA} - TotalStamina());
    // Two points below the cap, a limited 5 adds 2, while an unlimited 5 ends three points above
    // it.
    Add(IDs::CURRENCY_STAMINA, limited && value > room ? static_cast<int>(room) : value, addToTask);
    CheckFullStamina();
}

bool CurrenciesGroup::PayStamina(int value, bool addToTask) {
    if (!Pay(IDs::CURRENCY_STAMINA, value, addToTask)) return false;
    CheckFullStamina();
    return true;
}

void CurrenciesGroup::CheckFullStamina() {
    if (TotalStamina() >= MAX_STAMINA) {
        m_StaminaRegenTimer.Stop();
    } else if (!m_StaminaRegenTimer.IsRunning()) {
        // Started only when idle, so spending more stamina during a countdown does not push the
        // next point back.
        m_StaminaRegenTimer.Start(Constants::SECONDS_PER_STAMINA);
    }
}

void CurrenciesGroup::OnStaminaRegenerated(TimerTask& /*timer*/, std::int64_t remainSeconds) {
    // The remainder is negative when the timer completes late, as after time away. Two and a half
    // intervals late gives 2 missed steps, so 3 points are added with the one that was due.
    const int missedSteps = static_cast<int>(-remainSeconds / Constants::SECONDS_PER_STAMINA);
    AddStamina(missedSteps + 1, true);
}

bool CurrenciesGroup::CanFuse(int outputCurrency, int numberFused, std::string& message) const {
    // The range starts at rare because each part is made from the id just below it, so the part
    // ids must stay consecutive.
    if (outputCurrency < IDs::CURRENCY_RARE_PART || outputCurrency > IDs::CURRENCY_LEGENDARY_PART) {
        message = LocalizationCommon::Get(LocalizationCommon::CANT_FUSE);
        return false;
    }
    // Multiplied in 64 bits, so that a huge count cannot overflow and pass as affordable.
    const bool enough = Value(outputCurrency - 1) >= std::int64_t{numberFused} * Constants::FUSION_COST;
    message = enough ? "" : LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_RES);
    return enough;
}

bool CurrenciesGroup::FuseRarityParts(int outputCurrency, int numberFused, bool addToTask) {
    std::string message;
    if (!CanFuse(outputCurrency, numberFused, message)) return false;
    // A negative Add is what reports the used parts as spending; CanFuse has already compared the
    // cost with the amount held.
    Add(outputCurrency - 1, -numberFused * Constants::FUSION_COST, addToTask);
    Add(outputCurrency, numberFused, addToTask);
    GameData::Instance()->Save();
    return true;
}

}  // namespace BW::Data
