#pragma once

#include "data/save/FunData.h"
#include "engine/core/DateTime.h"

namespace Orvik::Pattern::Data {

/// A saved field with one plain value. It is written only once it has changed, so defaults never reach the save.
template <class T>
class ValueData : public FunData {
public:
    explicit ValueData(int id, T defaultValue = {}, std::string alias = {})
        : FunData(id, std::move(alias)), mValue(defaultValue), mDefaultValue(std::move(defaultValue)) {}

    const T& Value() const { return mValue; }

    void SetValue(T value) {
        if (value == mValue) return;
        mValue = std::move(value);
        mChanged = true;
    }

    void Load(std::string_view baseKey, const std::string& saverIdString) override;
    void Reload() override;
    void Reset() override { SetValue(mDefaultValue); }
    bool Stage() override;
    bool Cleanable() const override { return Index() >= 0 && mValue == mDefaultValue; }

private:
    void Read();

    T mValue;
    T mDefaultValue;
    bool mChanged = false;
};

extern template class ValueData<bool>;
extern template class ValueData<int>;
extern template class ValueData<std::int64_t>;
extern template class ValueData<float>;
extern template class ValueData<std::string>;
extern template class ValueData<std::optional<DateTime>>;

using BoolData = ValueData<bool>;
using LongData = ValueData<std::int64_t>;
/// Stored with seven significant digits.
using FloatData = ValueData<float>;
using StringData = ValueData<std::string>;

class IntegerData : public ValueData<int> {
public:
    using ValueData::ValueData;

    /// Stops at the ends of the range, where a plain sum would wrap round.
    void Add(std::int64_t amount);
};

/// A date and time, or none. Stored to the second.
class DateTimeData : public ValueData<std::optional<DateTime>> {
public:
    using ValueData::ValueData;

    bool IsNullOrEmpty() const { return !Value(); }

    // These do nothing while it holds no value.
    void AddYears(int years) { Shift(&DateTime::AddYears, years); }
    void AddMonths(int months) { Shift(&DateTime::AddMonths, months); }
    void AddDays(double days) { Shift(&DateTime::AddDays, days); }
    void AddHours(double hours) { Shift(&DateTime::AddHours, hours); }
    void AddMinutes(double minutes) { Shift(&DateTime::AddMinutes, minutes); }
    void AddSeconds(double seconds) { Shift(&DateTime::AddSeconds, seconds); }

private:
    template <class Amount>
    void Shift(DateTime (DateTime::*add)(Amount) const, Amount amount) {
        if (Value()) SetValue((*Value().*add)(amount));
    }
};

}  // namespace Orvik::Pattern::Data
