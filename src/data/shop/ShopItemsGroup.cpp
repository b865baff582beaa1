/*
 * Builds the shop's saved state from the definition tables and runs the ladder of free gifts.
 * Items and chests live in two separate groups, which the lists for views filter by visibility.
 * The ladder depends on the claimed ids and one timer: claiming the last gift starts the timer,
 * and once that has run out the claimed ids are cleared and the ladder begins again.
 */
#include "data/shop/ShopItemsGroup.h"

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/LogicAPI.h"
#include "data/ids/Constants.h"
#include "data/progress/ProgressGroup.h"

namespace BW::Data {

namespace {

// Not added as data of the group, so the switch is no part of its saved fields.
struct DeveloperSwitches {
    bool showFullTime = false;
};

template <class Item>
List<Ref<Item>> VisibleIn(const DataGroup& group) {
    // The list holds references, so removing hidden items from it leaves the group as it is.
    List<Ref<Item>> items = group.ChildrenOf<Item>();
    items.RemoveIf([](const Ref<Item>& item) { return !item->Displayable(); });
    return items;
}

}  // namespace

ShopItemsGroup::ShopItemsGroup(int id) : DataGroup(id) {
    const DataCollection& data = DataCollection::Instance();
    // The definitions must be loaded before this runs, since each row makes one entry under its
    // own id. With a group of their own, chests may reuse the ids of items.
    for (const auto& item : data.shopItems) m_ShopItemsGroup.AddData<ShopItemData>(item->id);
    for (const auto& chest : data.chests) m_ChestsGroup.AddData<ChestData>(chest->id);
    m_FreeRewardResetTimer.SetOnComplete([this](TimerTask&, std::int64_t) { RenewFreeRewardsIfDue(); });
}

void ShopItemsGroup::PostLoad() {
    DataGroup::PostLoad();
    // Catches a timer that ran out while the game was closed. The base call comes first, so that
    // the check sees the loaded state.
    RenewFreeRewardsIfDue();
}

bool ShopItemsGroup::ShowFullTime() {
    return PerRun<DeveloperSwitches>().showFullTime;
}

void ShopItemsGroup::SetShowFullTime(bool show) {
    PerRun<DeveloperSwitches>().showFullTime = show;
}

bool ShopItemsGroup::IsUnlocked() const {
    return GameData::Instance()->ProgressGroup().PlayerLevel() >= Constants::LEVEL_REQUIRED_SHOP;
}

bool ShopItemsGroup::HasNotification() const {
    const auto isWaiting = [](const Ref<ShopItemData>& item) { return item->IsFree() || item->StockNumber() > 0; };
    return IsUnlocked() && std::ranges::any_of(ItemsAndChests(), isWaiting);
}

List<Ref<ShopItemData>> ShopItemsGroup::GetShopItems() const {
    return VisibleIn<ShopItemData>(m_ShopItemsGroup);
}

List<Ref<ShopItemData>> ShopItemsGroup::GetShopItems(int group) const {
    List<Ref<ShopItemData>> items = GetShopItems();
    items.RemoveIf([group](const Ref<ShopItemData>& item) { return item->Definition().group != group; });
    return items;
}

List<Ref<ChestData>> ShopItemsGroup::GetChests() const {
    return VisibleIn<ChestData>(m_ChestsGroup);
}

// Hidden ones are included, unlike in the public lists, so CheckIn keeps their sessions going too.
List<Ref<ShopItemData>> ShopItemsGroup::ItemsAndChests() const {
    List<Ref<ShopItemData>> all = m_ShopItemsGroup.ChildrenOf<ShopItemData>();
    all.Append(m_ChestsGroup.ChildrenOf<ShopItemData>());
    return all;
}

void ShopItemsGroup::CheckIn() {
    for (const Ref<ShopItemData> item : ItemsAndChests()) item->CheckIn();
}

bool ShopItemsGroup::HasFreeRewards() const {
    return std::ranges::any_of(DataCollection::Instance().freeRewards,
                               [this](const auto& gift) { return !ClaimedFreeReward(gift->id); });
}

bool ShopItemsGroup::ClaimableFreeReward(int id, bool& claimed) const {
    // Set in every case, so that a caller who gets false can tell a claimed gift from one still
    // out of reach. Gift 3 needs gift 2 claimed; gift 1 needs nothing.
    claimed = ClaimedFreeReward(id);
    return !claimed && (id == 1 || ClaimedFreeReward(id - 1));
}

std::optional<RewardList> ShopItemsGroup::ClaimFreeReward(int id) {
    if (ClaimedFreeReward(id)) return std::nullopt;
    // Gift ids must run from 1 without gaps in table order, as the id gives the index. The order
    // of the ladder is not checked here; ClaimableFreeReward answers that.
    RewardList rewards = LogicAPI::CollectReward(DataCollection::Instance().freeRewards[id - 1]->GetRewardInfo());
    m_ClaimedFreeRewards.Add(id);
    // Asked after the id is added, or the last gift would still count as unclaimed and the timer
    // would not start.
    if (!HasFreeRewards()) m_FreeRewardResetTimer.Start(Constants::FREE_GIFT_RESET_TIME);
    GameData::Instance()->Save();
    return rewards;
}

void ShopItemsGroup::ResetFreeRewards() {
    m_FreeRewardResetTimer.Stop();
    m_ClaimedFreeRewards.Clear();
}

void ShopItemsGroup::RenewFreeRewardsIfDue() {
    // Both conditions matter: a ladder claimed in part is kept however long it takes, and a full
    // one waits for its timer. The timer must no longer count as running when its callback gets
    // here.
    if (!HasFreeRewards() && !m_FreeRewardResetTimer.IsRunning()) m_ClaimedFreeRewards.Clear();
}

}  // namespace BW::Data
