/*
 * Computes prices, drops and experience from levels, and turns reward records into changes of the
 * player's data. CollectRewards sends each reward through CollectReward, which passes it to the
 * progress, currency or chest data by its type and returns it only if it was granted. Neither of
 * them saves, so that is left to the caller. The internet check works in two steps: a probe stores
 * its result, and HasInternet reads it later.
 */
#include "data/economy/LogicAPI.h"

#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/progress/ProgressGroup.h"
#include "data/shop/ShopItemsGroup.h"
#include "engine/platform/Device.h"
#include "framework/math/Randomize.h"
#include "framework/net/WebServices.h"

// The formulas run in single precision, from left to right. In double precision several prices differ by one.
namespace BW::Data {

namespace {

/// What belongs to one rarity, from common upwards.
struct Tier {
    /// Scales the upgrade price of the levels that this rarity opens up.
    float upgradeFactor;
    /// Parts of its own that leaving it takes; 0 when it cannot be left.
    int rankUpParts;
};

// Indexed by rarity minus 1, so the order must follow the rarity ids.
constexpr Tier kTiers[] = {{0.63f, 24}, {0.84f, 22}, {1.155f, 23}, {1.575f, 22}, {2.1f, 22}, {2.73f, 0}};
constexpr int kNextTierParts = 3;
constexpr float kUnpayableFactor = 1000;

float UpgradeFactor(int level) {
    for (int rarity = IDs::RARITY_COMMON; rarity <= IDs::RARITY_RELIC; ++rarity) {
        // Caps are tried from the lowest rarity up, and the first that covers the level decides.
        // One level above the common cap is therefore priced with 0.84.
        if (level <= DataCollection::MAX_LEVELS.At(rarity)) return kTiers[rarity - 1].upgradeFactor;
    }
    return kUnpayableFactor;
}

float LevelsGained(int level) {
    return static_cast<float>(level) - 1;
}

float GrownByLevel(float value, float growth, int level) {
    // Growth is linear, not compound: 10 with a growth of 0.15 at level 5 gives 10 + 10 * 0.15 * 4
    // = 16. Level 1 leaves the value as it is.
    return value + value * growth * LevelsGained(level);
}

/// A price that rises faster with every step: each step costs `unit` times a share that grows by `growth` a step.
float RisingCost(float steps, float growth, float share, float unit, float base) {
    return (growth * steps + share) * unit * steps + base;
}

int PlayerLevel() {
    return GameData::Instance()->ProgressGroup().PlayerLevel();
}

struct Connectivity {
    bool hasInternet = false;
};

}  // namespace

int LogicAPI::GetRequiredExp(int level) {
    const float steps = LevelsGained(level);
    // Integer division, so growth rises only at every tenth level. Level 12 has 11 steps and a
    // growth of 0.013: (0.143 + 0.5) * 300 * 11 + 250 = 2371.9, floored to 2371.
    const int tens = level / 10;
    const float growth = static_cast<float>(tens) * 0.003f + 0.01f;
    return Math::FloorToInt(RisingCost(steps, growth, 0.5f, 300, 250));
}

int LogicAPI::GetUpTalentCost(int talentLevel) {
    const float steps = LevelsGained(talentLevel);
    // Level 0 needs its own price, as the formula would count -1 steps. Level 1 costs 600, and
    // level 3 costs 0.422 * 600 * 2 + 600 = 1106.4, rounded to 1106.
    return talentLevel == 0 ? 1 : Math::RoundToInt(RisingCost(steps, 0.011f, 0.4f, 600, 600));
}

int LogicAPI::GetRerollPerkCost() {
    const float steps = LevelsGained(PlayerLevel());
    return Math::FloorToInt(RisingCost(steps, 0.01f, 0.4f, 300, 300));
}

int LogicAPI::GetCoinForUpgradeWeapon(int level, int /*rarity*/) {
    // The rarity is ignored because the level alone selects the tier. Level 1 costs 1000 in any
    // case.
    return Math::RoundToInt(UpgradeFactor(level) * (1200 * LevelsGained(level)) + 1000);
}

OrderedMap<int, int> LogicAPI::GetRankUpCost(int rarity) {
    // Checked before the table is indexed; the highest rarity also has no next part to ask for.
    if (rarity < IDs::RARITY_COMMON || rarity >= IDs::RARITY_RELIC) return {};
    const int part = IDs::CURRENCY_COMMON_PART + rarity - IDs::RARITY_COMMON;
    // A common item takes 24 common parts and 3 of the next kind.
    return {{part, kTiers[rarity - 1].rankUpParts}, {part + 1, kNextTierParts}};
}

int LogicAPI::GetCoinPackValue(float multiplier, int level) {
    return Math::RoundToInt((static_cast<float>(level) * 50 + 50) * multiplier);
}

int LogicAPI::GetCoinPackLevel(int packId) {
    // At player level 10, a pack id of -2 is priced at level 12, and 0 at level 10.
    return packId > 0 ? packId : PlayerLevel() - packId;
}

float LogicAPI::CalcDroppedGoldValue(float droppedGoldValue, int level) {
    return GrownByLevel(droppedGoldValue, 0.15f, level);
}

float LogicAPI::CalcDroppedExpValue(float droppedExpValue, int level) {
    return GrownByLevel(droppedExpValue, 0.05f, level);
}

float LogicAPI::CalcDroppedGemValue(float droppedGemValue, int level) {
    return GrownByLevel(droppedGemValue, 0.05f, level);
}

RewardList LogicAPI::CollectReward(RewardInfo& reward, bool addToTask) {
    // Must come before the type and value are read, since it may change both. It works on the
    // caller's object.
    reward.TurnPackIntoGold();
    const GameData& game = *GameData::Instance();
    // Fractions are dropped: 2.9 grants 2.
    const int amount = Math::TruncToInt(reward.value);
    switch (reward.type) {
        case IDs::REWARD_EXP: game.ProgressGroup().AddPlayerExp(amount); break;
        case IDs::REWARD_CURRENCY: game.CurrenciesGroup().Add(reward.id, amount, addToTask); break;
        case IDs::REWARD_CHEST: game.ShopItemsGroup().GetChest(reward.id)->AddToStock(amount); break;
        default: return {};
    }
    return {reward};
}

RewardList LogicAPI::CollectRewards(RewardList rewards, bool addToTask) {
    RewardList collected;
    // The list was taken by value, so converting packs here leaves the caller's own rewards
    // unchanged.
    for (RewardInfo& reward : rewards) collected.Append(CollectReward(reward, addToTask));
    return collected;
}

RewardInfo LogicAPI::GetRandomRescueReward() {
    const Rows<SecretDropRateDefinition>& rows = DataCollection::Instance().secretDropRates;
    List<int> weights;
    for (const auto& row : rows) weights.push_back(row->rate);
    // The weights were built in row order, so the drawn index fits the rows directly.
    return rows[Randomize::GetRandomIndexOfChances(std::span<const int>(weights))]->GetReward();
}

bool LogicAPI::HasInternet() {
    // The device is asked again because the stored result may date from before the network was
    // lost.
    return PerRun<Connectivity>().hasInternet && Device::IsNetworkReachable();
}

void LogicAPI::CheckInternetConnection() {
    if (Device::IsNetworkReachable()) {
        WebServices::Probe([](bool reached) { PerRun<Connectivity>().hasInternet = reached; });
    } else {
        // Forgets an earlier success, so a returning network counts only after a new probe gets
        // through.
        PerRun<Connectivity>().hasInternet = false;
    }
}

}  // namespace BW::Data
