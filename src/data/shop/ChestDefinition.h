#pragma once

#include "data/shop/ShopItemDefinition.h"

namespace BW::Data {

/// A row of "Data/ChestRewards": one outcome of a chest's draw.
struct ChestReward {
    static void Describe(Fields<ChestReward>& fields);

    /// None for a rarity that has no parts.
    std::optional<int> PartCurrency() const;

    int chestId = 0;
    /// Of the parts that it gives.
    int rarity = 0;
    /// The fewest and the most parts.
    List<int> minMaxValue;
    /// Its weight in the draw.
    int chance = 0;
    bool guaranteed = false;
    /// For display only.
    float chanceInPercent = 0;
};

/// A row of "Data/Chests": a shop item that also draws parts at random.
struct ChestDefinition : ShopItemDefinition {
    static void Describe(Fields<ChestDefinition>& fields);

    Asset<Sprite> Icon() const override;

    List<Shared<ChestReward>> GetChestRewards() const;

    /// The odds as rich text, a line for each row, and then the description. `messageSize` is set to the columns and
    /// rows that the odds take up.
    std::string GetRandomInfo(Vec2& messageSize) const;

    /// Within that many openings a guaranteed row is all but sure; 0 for no guarantee.
    int guaranteeNumber = 0;
    /// {0} is the openings left.
    std::string guaranteeDescription;
    /// Draws for each opening.
    int draw = 0;
};

}  // namespace BW::Data
