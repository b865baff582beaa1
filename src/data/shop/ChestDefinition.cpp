/*
 * Reads the chest tables and answers questions about them: which rows belong to a chest, which
 * currency a row pays and how the odds look as text. ChestData draws from the same rows that
 * GetRandomInfo prints. The draw goes by chance and the text by chanceInPercent, so the two
 * columns have to be changed together.
 */
#include "data/shop/ChestDefinition.h"

#include "data/definitions/DataCollection.h"
#include "data/ids/IDs.h"
#include "data/settings/AssetsCollection.h"
#include "engine/core/Strings.h"
#include "framework/math/MathHelper.h"
#include "framework/util/ColorHelper.h"

namespace BW::Data {

void ChestReward::Describe(Fields<ChestReward>& fields) {
    fields.Add("chestId", &ChestReward::chestId);
    fields.Add("rarity", &ChestReward::rarity);
    fields.Add("minMaxValue", &ChestReward::minMaxValue);
    fields.Add("chance", &ChestReward::chance);
    fields.Add("guaranteed", &ChestReward::guaranteed);
    fields.Add("chanceInPercent", &ChestReward::chanceInPercent);
}

std::optional<int> ChestReward::PartCurrency() const {
    // The part currencies have to be numbered in the order of the rarities, without gaps: two
    // steps above common gives CURRENCY_COMMON_PART + 2.
    if (rarity < IDs::RARITY_COMMON || rarity > IDs::RARITY_RELIC) return std::nullopt;
    return IDs::CURRENCY_COMMON_PART + rarity - IDs::RARITY_COMMON;
}

void ChestDefinition::Describe(Fields<ChestDefinition>& fields) {
    fields.Base<ShopItemDefinition>();
    fields.Add("guaranteeNumber", &ChestDefinition::guaranteeNumber);
    fields.Add("guaranteeDescription", &ChestDefinition::guaranteeDescription);
    fields.Add("draw", &ChestDefinition::draw);
}

Asset<Sprite> ChestDefinition::Icon() const {
    // Chest ids count from 1 and the icons from 0, so the icons must lie in the order of the ids.
    return AssetsCollection::Instance().iconChests.GetAsset(id - 1);
}

Rows<ChestReward> ChestDefinition::GetChestRewards() const {
    // A copy of the whole table, so that the filter below leaves the shared collection alone.
    Rows<ChestReward> rows = DataCollection::Instance().chestsRewards;
    rows.RemoveIf([this](const Shared<ChestReward>& row) { return row->chestId != id; });
    return rows;
}

std::string ChestDefinition::GetRandomInfo(Vec2& messageSize) const {
    List<std::string> lines;
    int columns = 0;
    for (const Shared<ChestReward>& row : GetChestRewards()) {
        const std::string color = ColorHelper::ToHex(AssetsCollection::Instance().GetRaritySet(row->rarity)->textColor);
        const std::string part = DataCollection::GetCurrencyName(row->PartCurrency().value_or(0));
        const std::string chance = ToText(MathHelper::Round(row->chanceInPercent, 2));
        lines.push_back(Format("<color={0}>{1}</color>: {2}%", color, part, chance));

        // Only text that shows is counted; the colour tags take up no room.
        const int length = CharacterCount(part) + CharacterCount(chance);
        if (columns < length + 2) columns = length + 3;
    }
    messageSize = Vec2(columns, lines.Count());
    return Join("\n", lines) + description;
}

}  // namespace BW::Data
