#pragma once

#include "data/save/fields/ListData.h"
#include "data/shop/ChestData.h"

namespace BW::Data {

/// The shop: its items, its chests, and the ladder of free gifts.
class ShopItemsGroup : public DataGroup {
public:
    explicit ShopItemsGroup(int id);

    /// For developers: item views also show the session's timer.
    static bool ShowFullTime();
    static void SetShowFullTime(bool show);

    bool IsUnlocked() const;
    /// Whether something is free now, or waits in stock.
    bool HasNotification() const;

    /// These give only the visible ones.
    List<Ref<ShopItemData>> GetShopItems() const;
    List<Ref<ShopItemData>> GetShopItems(int group) const;
    List<Ref<ChestData>> GetChests() const;

    Ref<ShopItemData> GetShopItem(int id) const { return m_ShopItemsGroup.GetData<ShopItemData>(id); }
    Ref<ChestData> GetChest(int id) const { return m_ChestsGroup.GetData<ChestData>(id); }

    /// Starts the sessions that are due.
    void CheckIn();
    void ResetChests() { m_ChestsGroup.Reset(); }

    bool HasFreeRewards() const;
    bool ClaimedFreeReward(int id) const { return m_ClaimedFreeRewards.Contain(id); }
    /// Whether it is the next on the ladder.
    bool ClaimableFreeReward(int id, bool& claimed) const;
    /// None when it has been claimed.
    std::optional<RewardList> ClaimFreeReward(int id);
    void ResetFreeRewards();
    /// Runs while the whole ladder is claimed.
    const TimerTask& FreeRewardResetTimer() const { return m_FreeRewardResetTimer; }

    void PostLoad() override;
    void PostReload() override { RenewFreeRewardsIfDue(); }

private:
    List<Ref<ShopItemData>> ItemsAndChests() const;
    void RenewFreeRewardsIfDue();

    DataGroup& m_ShopItemsGroup = AddData<DataGroup>(0);
    DataGroup& m_ChestsGroup = AddData<DataGroup>(1);
    ListData<int>& m_ClaimedFreeRewards = AddData<ListData<int>>(2);
    TimerTask& m_FreeRewardResetTimer = AddData<TimerTask>(3);
};

}  // namespace BW::Data
