#pragma once

#include "data/economy/RewardDefinitions.h"

namespace BW::Data {

/// A row of "Data/Shop". A limit of 0 is no limit.
struct ShopItemDefinition : RewardsCollection {
    static void Describe(Fields<ShopItemDefinition>& fields);

    virtual ~ShopItemDefinition() = default;

    /// A plain item has none.
    virtual Asset<Sprite> Icon() const { return nullptr; }

    bool HasLimitedSession() const { return sessionDuration > 0; }
    bool IsFree() const { return currency == 0; }
    bool IsLimited() const { return maxBuy > 0 || maxBuyPerSession > 0; }

    /// The amount of each reward, with coin packs in gold: the arguments of `description`.
    List<std::string> GetRewardsStr() const;

    int id = 0;
    std::string name;
    /// Names it to analytics and adverts.
    std::string trackId;
    std::string description;
    float price = 0;
    int currency = 0;
    bool visible = false;
    /// Its section of the shop.
    int group = 0;
    /// It is sold for that many seconds, from `sessionStartTime` seconds into the day of `sessionGroup`.
    int sessionDuration = 0;
    int sessionStartTime = 0;
    /// One of IDs::SHOP_SESSION_*.
    int sessionGroup = 0;
    int maxBuyPerSession = 0;
    int maxBuy = 0;
    int maxOwned = 0;
    /// Units of each session that cost no currency.
    int freeAtStartSession = 0;
    /// The first purchase gives double.
    bool topUp = false;
};

}  // namespace BW::Data
