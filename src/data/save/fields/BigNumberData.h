#pragma once

#include "data/save/DataGroup.h"
#include "data/save/fields/ValueData.h"

namespace Orvik::Common {
class BigNumberAlpha;
}

namespace Orvik::Pattern::Data {

/// A very large number, saved as its mantissa and its power of ten.
class BigNumberData : public DataGroup {
public:
    explicit BigNumberData(int id);
    BigNumberData(int id, const BigNumberAlpha& defaultValue);

    BigNumberAlpha Value() const;
    void SetValue(const BigNumberAlpha& value);

private:
    FloatData& mReadable;
    IntegerData& mPow;
};

}  // namespace Orvik::Pattern::Data
