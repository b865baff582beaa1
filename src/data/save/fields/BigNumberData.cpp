/*
 * Splits a big number into two child fields of a group, ids 0 and 1, and joins them again on
 * reading.
 */
#include "data/save/fields/BigNumberData.h"

#include "framework/math/BigNumberAlpha.h"

namespace Orvik::Pattern::Data {

BigNumberData::BigNumberData(int id) : BigNumberData(id, BigNumberAlpha(0, 0)) {}

BigNumberData::BigNumberData(int id, const BigNumberAlpha& defaultValue)
    : DataGroup(id),
      mReadable(AddData<FloatData>(0, defaultValue.readableValue)),
      mPow(AddData<IntegerData>(1, defaultValue.pow)) {}

BigNumberAlpha BigNumberData::Value() const {
    return BigNumberAlpha(mReadable.Value(), mPow.Value());
}

// Either half ignores a value equal to its own, so only what differs gets written.
void BigNumberData::SetValue(const BigNumberAlpha& value) {
    mReadable.SetValue(value.readableValue);
    mPow.SetValue(value.pow);
}

}  // namespace Orvik::Pattern::Data
