#pragma once

#include "data/save/DataGroup.h"
#include "data/save/fields/ValueData.h"

namespace BW::Data {

/// The amount held of one currency, whose id it shares.
class CurrencyData : public DataGroup {
public:
    explicit CurrencyData(int id, int defaultValue = 0)
        : DataGroup(id), m_Value(AddData<IntegerData>(0, defaultValue)) {}

    int Value() const { return m_Value.Value(); }
    void Set(int value);
    /// With `addToTask`, a negative amount counts as spending.
    void Add(int value, bool addToTask);
    bool Pay(int value, bool addToTask);

private:
    void LogFlow(int value) const;

    IntegerData& m_Value;
};

}  // namespace BW::Data
