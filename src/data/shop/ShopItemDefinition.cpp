/*
 * Maps the columns of the shop table to the fields of an item and turns its rewards into text for
 * the description.
 */
#include "data/shop/ShopItemDefinition.h"

#include "engine/core/Strings.h"

namespace BW::Data {

void ShopItemDefinition::Describe(Fields<ShopItemDefinition>& fields) {
    // Brings in the reward columns of the base; ChestDefinition takes over the whole set below in
    // the same way.
    fields.Base<RewardsCollection>();
    fields.Add("id", &ShopItemDefinition::id);
    fields.Add("name", &ShopItemDefinition::name);
    fields.Add("trackId", &ShopItemDefinition::trackId);
    fields.Add("description", &ShopItemDefinition::description);
    fields.Add("price", &ShopItemDefinition::price);
    fields.Add("currency", &ShopItemDefinition::currency);
    fields.Add("visible", &ShopItemDefinition::visible);
    fields.Add("group", &ShopItemDefinition::group);
    fields.Add("sessionDuration", &ShopItemDefinition::sessionDuration);
    fields.Add("sessionStartTime", &ShopItemDefinition::sessionStartTime);
    fields.Add("sessionGroup", &ShopItemDefinition::sessionGroup);
    fields.Add("maxBuyPerSession", &ShopItemDefinition::maxBuyPerSession);
    fields.Add("maxBuy", &ShopItemDefinition::maxBuy);
    fields.Add("maxOwned", &ShopItemDefinition::maxOwned);
    fields.Add("freeAtStartSession", &ShopItemDefinition::freeAtStartSession);
    fields.Add("topUp", &ShopItemDefinition::topUp);
}

List<std::string> ShopItemDefinition::GetRewardsStr() const {
    List<std::string> amounts;
    // Fractions are cut off and not rounded, so 2.9 shows as 2. The order of the rewards is kept,
    // since the description refers to them by position.
    for (const RewardInfo& reward : GetRewardsInfo()) amounts.push_back(ToText(Math::TruncToInt(reward.value)));
    return amounts;
}

}  // namespace BW::Data
