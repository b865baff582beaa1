/*
 * Holds one reward as a type, an id and an amount, and looks up the icon and name to show for it.
 * The constructor normalises its input, so a coin pack built through it is already gold when it is
 * first read. A reward that is default-constructed and filled in later has skipped this step.
 */
#include "data/economy/RewardInfo.h"

#include "data/definitions/DataCollection.h"
#include "data/economy/LogicAPI.h"
#include "data/ids/Constants.h"
#include "data/ids/IDs.h"
#include "data/settings/AssetsCollection.h"
#include "data/shop/ChestDefinition.h"
#include "framework/debug/Debug.h"

namespace BW::Data {

RewardInfo::RewardInfo(int type, int id, float value, int rarity) : type(type), id(id), value(value), rarity(rarity) {
    // A currency in the part range takes its rarity from its place there, whatever the caller
    // passed: the first part gets RARITY_COMMON, the next one step more. Both runs of ids must
    // therefore keep the same order.
    if (type == IDs::REWARD_CURRENCY && id >= IDs::CURRENCY_COMMON_PART && id <= IDs::CURRENCY_RELIC_PART) {
        this->rarity = id - IDs::CURRENCY_COMMON_PART + IDs::RARITY_COMMON;
    }
    TurnPackIntoGold();
}

void RewardInfo::TurnPackIntoGold() {
    if (type != IDs::REWARD_G_COIN_PACK) return;
    // The price reads the pack's own id, so it has to be worked out before id is overwritten
    // below.
    value = static_cast<float>(LogicAPI::GetCoinPackValue(value, LogicAPI::GetCoinPackLevel(id)));
    type = IDs::REWARD_CURRENCY;
    id = IDs::CURRENCY_G_COIN;
}

Asset<Sprite> RewardInfo::Icon() const {
    const AssetsCollection& assets = AssetsCollection::Instance();
    switch (type) {
        case IDs::REWARD_CURRENCY: return assets.GetCurrencyIcon(id);
        case IDs::REWARD_EXP: return assets.iconCommon.GetAsset(Common::ICON_EXP);
        case IDs::REWARD_G_COIN_PACK: return assets.GetCurrencyIcon(IDs::CURRENCY_G_COIN);
        // Chest ids count from 1 and the icon list from 0, so chest 3 shows icon 2.
        case IDs::REWARD_CHEST: return assets.iconChests.GetAsset(id - 1);
        default: return nullptr;
    }
}

std::string RewardInfo::Name() const {
    const DataCollection& data = DataCollection::Instance();
    switch (type) {
        case IDs::REWARD_CURRENCY: return data.GetCurrencyName(id);
        case IDs::REWARD_EXP: return "Exp";
        case IDs::REWARD_G_COIN_PACK: return data.GetCurrencyName(IDs::CURRENCY_G_COIN);
        case IDs::REWARD_CHEST: return data.GetChest(id)->name;
        default: return "";
    }
}

RewardList MakeRewards(const List<int>& types, const List<int>& ids, const List<float>& values) {
    RewardList rewards;
    for (int i = 0; i < types.Count(); ++i) {
        // A wholly empty ids column is accepted, but one that is merely too short drops the entry.
        if (values.HasIndex(i) && (ids.empty() || ids.HasIndex(i))) {
            rewards.emplace_back(types[i], ids.empty() ? 0 : ids[i], values[i]);
        } else {
            Debug::Log("ddd");
        }
    }
    return rewards;
}

}  // namespace BW::Data
