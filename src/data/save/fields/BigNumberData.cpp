#include "data/save/fields/BigNumberData.h"

#include "framework/math/BigNumberAlpha.h"

namespace Orvik::Pattern::Data {

BigNumberData::BigNumberData(int id) : BigNumberData(id, BigNumberAlpha(0, 0)) {}

BigNumberData::BigNumberData(int id, const BigNumberAlpha& defaultValue)
    : DataGroup(id),
      m_Readable(AddData<FloatData>(0, defaultValue.readableValue)),
      m_Pow(AddData<IntegerData>(1, defaultValue.pow)) {}

BigNumberAlpha BigNumberData::Value() const {
    return BigNumberAlpha(m_Readable.Value(), m_Pow.Value());
}

void BigNumberData::SetValue(const BigNumberAlpha& value) {
    m_Readable.SetValue(value.readableValue);
    m_Pow.SetValue(value.pow);
}

}  // namespace Orvik::Pattern::Data
