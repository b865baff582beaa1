#pragma once

#include "data/shop/ChestDefinition.h"
#include "data/shop/ShopItemData.h"

namespace BW::Data {

/// A shop item that draws parts when it is opened, and counts towards its guaranteed row.
class ChestData : public ShopItemData {
public:
    explicit ChestData(int id) : ShopItemData(id) {}

    const ChestDefinition& Definition() const override;

    /// Openings since a guaranteed row was last drawn.
    int GuaranteedCount() const { return m_GuaranteedCount.Value(); }
    void ResetGuaranteedCount() { m_GuaranteedCount.SetValue(0); }

    RewardList ClaimRewards() override;

private:
    RewardList DrawParts();
    void ReportOpening() const;

    IntegerData& m_GuaranteedCount = AddData<IntegerData>(10);
};

}  // namespace BW::Data
