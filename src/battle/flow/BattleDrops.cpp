// What enemies and areas leave behind, and what picking it up gives.
#include "battle/flow/Battle.h"
#include "battle/flow/BattleScreens.h"
#include "battle/hub/PoolsManager.h"
#include "battle/loot/CardPrize.h"
#include "battle/loot/Loot.h"
#include "battle/maps/BattleMap.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"
#include "data/economy/LogicAPI.h"
#include "data/ids/Constants.h"
#include "data/ids/IDs.h"
#include "engine/math/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"

namespace BW::GamePlay {

namespace {

// Seconds from a pickup to the pick that it opens.
constexpr float kLevelUpDelay = 0.8f;
// Shorter than the wait for a level-up. Both waits run inside routines, so the state is looked at
// again once they are over.
constexpr float kSecretDelay = 0.4f;

// The bonus is a percentage on top: 40 with a bonus of 25 gives 50, and a bonus of 0 leaves the
// amount as it is.
float WithBonus(float amount, float percent) {
    return amount + amount * percent / 100;
}

// The loot comes from the pool, so Init has to set its type and value afresh on each use.
Ref<Loot> Drop(LootType type, float value, const Vec3& position) {
    const Ref<Loot> loot = PoolsManager::Instance()->SpawnLoot(type, position);
    loot->Init(type, value);
    return loot;
}

// Scatters the drop up to one unit round the enemy on the ground plane and one unit above it, so
// that the drops of one kill do not all lie on one spot. The circle's y becomes the world's z.
void DropNear(LootType type, float value, const Vec3& enemy) {
    const Vec2 offset = Random::InsideUnitCircle();
    Drop(type, value, enemy + Vec3(offset.x, 1, offset.y));
}

/// Drops whole units only, and leaves the rest in the cache for a later kill.
void DropCurrency(LootType type, float amount, float& cache, const Vec3& enemy) {
    // With 0.6 cached, a kill worth 0.9 makes 1.5: one unit drops and 0.5 stays. A sum of exactly
    // 1 still waits for the next kill.
    cache += amount;
    if (cache <= 1) return;
    const float whole = std::floor(cache);
    cache -= whole;
    DropNear(type, whole, enemy);
}

// Sets a pickup of value 1 on a spawn position that the map picks from where the hero stands,
// turned to a random side.
void PlacePickup(LootType type, bool outsideCamera) {
    const Vec3 position = BattleMap::Instance()->GetSpawnPosition(outsideCamera, Battle::Player()->Owner().Position());
    Drop(type, 1, position)->Owner().SetRotation(Math::FromYaw(static_cast<float>(Random::Range(0, 360))));
}

}  // namespace

// Pickups, spread evenly over the enemies of an area

bool Battle::IsPickupDue(int planned, int placed) const {
    // Also ends the matter for areas that plan no pickup at all.
    if (placed >= planned) return false;
    const AreaStatistics& area = *m_BattleStats->CurAreaStats();
    // Dividing by planned + 1 keeps the pickups off both ends of the area. With 30 enemies and 2
    // planned the step is 10, so the first is due once more than 10 have spawned and the second
    // once more than 20 have.
    const int step = Math::RoundToInt(static_cast<float>(area.totalEnemies) / static_cast<float>(planned + 1));
    return area.GetTotalEnemiesSpawned() > step * (placed + 1);
}

void Battle::SpawnSecretInArea() {
    if (Player()->record.limitAds <= 0) return;
    if (!IsPickupDue(m_BattleStats->CurAreaStats()->secretDrop, m_SecretsSpawned)) return;
    // Counted before it is known whether it can be placed, so that a secret handed on to the next
    // area is not due here again.
    ++m_SecretsSpawned;
    if (!Player()->GetAvailableMinorPowerUps().empty()) return PlacePickup(LootType::Secret, false);

    // The hero has no minor power-up left to gain, so the secret moves on. It is dropped for good
    // when there is no next area, or when that area already plans one of its own.
    const Shared<AreaStatistics> next = m_BattleStats->GetAreaStatistics(m_BattleStats->lastAreaIndex + 1);
    if (!next || next->secretDrop != 0) return;
    next->secretDrop = 1;
    Debug::Log("Push secret to next area!");
}

void Battle::SpawnChestDropInArea() {
    if (!IsPickupDue(m_BattleStats->CurAreaStats()->chestDrop, m_ChestDropSpawned)) return;
    ++m_ChestDropSpawned;
    // Unlike a secret, a chest asks for a position outside the camera's view.
    PlacePickup(LootType::Chest, true);
}

// Kills

void Battle::DropLoot(Ref<EnemyController> enemy) {
    const EnemySettings& settings = *enemy->settings;
    const Vec3 position = enemy->Owner().Position();
    // A type that the enemy's settings do not list is worth 0.
    const auto worth = [&](LootType type) { return settings.drops.ValueOr(type, 0); };
    // The hero's fastLevelUp is a percentage: at 20, an enemy worth 10 gives 12.
    GiveBattleExp(worth(LootType::BattleExp) * (1 + Player()->GetStats().fastLevelUp / 100), position);

    // A boss rush gives neither currency nor player experience for a kill. Battle experience and
    // the extra life lie outside this block and apply in every mode.
    if (Mode() != BattleMode::BossRush) {
        DropCurrency(LootType::Gold, LogicAPI::CalcDroppedGoldValue(worth(LootType::Gold), settings.level),
                     m_DroppedCoinCache, position);
        DropCurrency(LootType::Gem, LogicAPI::CalcDroppedGemValue(worth(LootType::Gem), settings.level),
                     m_DroppedGemCache, position);
        const float share = Mode() == BattleMode::Endless ? Constants::ENDLESS_MODE_EXP : 1;
        m_BattleStats->AddPlayerExp(LogicAPI::CalcDroppedExpValue(settings.exp, settings.level) * share);
    }

    // The count belongs to the run's record, so at most one life drops in a run. It is tested
    // first because CanDropLife may roll dice, and no roll is needed once a life has dropped.
    if (m_BattleStats->droppedLife == 0 && CanDropLife()) {
        DropNear(LootType::Life, 1, position);
        ++m_BattleStats->droppedLife;
    }
}

// Experience kept for after the area is only added up here, and IEPostAreaLevelUp turns it into
// levels. Dropped experience comes back through Collect when the loot is picked up. In the
// automatic case the levels are worked out at once, before the routine's wait begins.
void Battle::GiveBattleExp(float exp, const Vec3& position) {
    switch (m_LevelUpType) {
        case LevelUpType::PostAreaLevelUp: m_BattleStats->AddBattleExp(exp, m_BattleStats->lastAreaIndex); break;
        case LevelUpType::DropLevelUp: Drop(LootType::BattleExp, exp, position + Math::kUp); break;
        case LevelUpType::AutoLevelUp: StartRoutine(IEAutoLevelUp(Player()->CalcTotalLevelsUp(exp))); break;
    }
}

// The waits before a pick are the controller's own routines, so that a restart or the end of the scene drops them.

Routine Battle::IEAutoLevelUp(int levels) {
    if (levels <= 0 || m_CurState == BattleState::Victory) co_return;
    PoolsManager::Instance()->SpawnLevelUpFX();
    co_await Seconds(kLevelUpDelay);
    // The hero may die or the battle may stop during the delay. The pick is then held back, not
    // lost, until the fight runs again with a living hero.
    co_await Until([this] { return IsRunning() && !Player()->IsDead(); });
    ShowPanelSelectPowerUp(levels);
}

Routine Battle::IEPostAreaLevelUp(Action<int> showPick) {
    if (m_LevelUpType != LevelUpType::PostAreaLevelUp) co_return;
    // Turns the whole area's experience into levels in one go, so a single pick covers them all.
    const int levels = Player()->CalcTotalLevelsUp(m_BattleStats->CurAreaStats()->battleExp);
    if (levels <= 0) co_return;
    PoolsManager::Instance()->SpawnLevelUpFX();
    co_await Seconds(kLevelUpDelay);
    showPick(levels);
    // Keeps the caller waiting until the pick is closed, so the hero does not leave the area with
    // the panel still open.
    co_await While([] { return BattleScreens::Current().IsPowerUpPickDisplayed(); });
}

Routine Battle::IEOfferAfter(float delay, Action<> offer) {
    co_await Seconds(delay);
    // Tested after the delay, because the run can be won while it lasts.
    if (m_CurState == BattleState::Victory) {
        Debug::Log("Victory! No level up");
    } else {
        offer();
    }
}

// Collecting

void Battle::Collect(LootType type, float value) {
    switch (type) {
        case LootType::BattleExp:
            // The bonus is added before the levels are counted. The effect shows at once, while
            // the pick follows after the delay.
            if (const int levels = Player()->CalcTotalLevelsUp(WithBonus(value, m_BattleStats->morePlayerExpDrop));
                levels > 0) {
                PoolsManager::Instance()->SpawnLevelUpFX();
                // The level count is captured by value, as the routine outlives this call.
                StartRoutine(IEOfferAfter(kLevelUpDelay, [this, levels] { ShowPanelSelectPowerUp(levels); }));
            }
            break;
        case LootType::Chest: m_BattleStats->AddChestDrop(m_BattleStats->lastAreaIndex); break;
        case LootType::Gold:
            m_BattleStats->AddCurrencyCollected(IDs::CURRENCY_G_COIN, WithBonus(value, m_BattleStats->moreGoldDrop));
            break;
        // Gems get no percentage bonus, unlike gold.
        case LootType::Gem: m_BattleStats->AddCurrencyCollected(IDs::CURRENCY_V_COIN, value); break;
        case LootType::Life:
            // The count goes up before the event is raised, so that listeners read the new number.
            ++Player()->record.bonusLive;
            Player()->onLifesChanged.Raise();
            AudioManager::Instance()->PlaySFX(SfxIDs::POSITIVE_EFFECT);
            break;
        case LootType::Secret:
            AudioManager::Instance()->PlaySFX(SfxIDs::POSITIVE_EFFECT);
            StartRoutine(IEOfferAfter(kSecretDelay, [] { BattleScreens::Current().ShowPanelSelectRandomCard(1); }));
            break;
    }
}

void Battle::Collect(const List<CardPrize>& cards) {
    for (const CardPrize& card : cards) {
        // A card without reward info stands for one level of a minor power-up. Of the cards with
        // it, only currency is paid out here, and without the gold bonus.
        if (!card.rewardInfo) {
            Player()->AddMinorPowerUp(card.minorPowerUp, 1);
        } else if (card.rewardInfo->type == IDs::REWARD_CURRENCY) {
            m_BattleStats->AddCurrencyCollected(card.rewardInfo->id, card.rewardInfo->value);
        }
    }
}

List<Ref<Loot>> Battle::PullLoots() {
    // Secrets go first, so that the list taken next does not hold them and nobody waits for them
    // to fly.
    PoolsManager::Instance()->ReleaseLoots(LootType::Secret);
    const List<Ref<Loot>> loots = PoolsManager::Instance()->GetActiveLoots();
    for (const Ref<Loot>& loot : loots) loot->ForceCollect();
    return loots;
}

Routine Battle::IEForceCollectingLoots() {
    m_ForceCollectingLoots = true;
    // Waiting for one after another takes only as long as the slowest, since all of them are
    // flying already. Loot dropped after the list was taken is not waited for.
    for (const Ref<Loot>& loot : PullLoots()) {
        // One that has arrived may be lying elsewhere already, as the drop of a later kill.
        co_await While([loot] { return loot->Owner().IsActive() && loot->IsFlying(); });
    }
    m_ForceCollectingLoots = false;
}

}  // namespace BW::GamePlay
