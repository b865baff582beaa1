/*
 * Adds a time limit to loot: each frame first runs the normal pickup, then counts down, shrinks
 * the ring and releases the chest unrewarded when time runs out. The off-screen indicator shows
 * the same time.
 */
#include "battle/loot/LootChest.h"

#include "battle/hub/PoolsManager.h"
#include "battle/loot/OffScreenIndicator.h"
#include "framework/events/EventDispatcher.h"
#include "framework/time/TimeHelper.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(LootChest);

namespace {

constexpr float kTextInterval = 0.1f;
constexpr float kSmallestIndicator = 0.25f;

}  // namespace

void LootChest::Describe(Fields<LootChest>& fields) {
    fields.Base<Loot>();
    fields.Add("m_Duration", &LootChest::m_Duration);
    fields.Add("m_FxDuration", &LootChest::m_FxDuration);
    fields.Add("m_Indicator", &LootChest::m_Indicator);
}

void LootChest::Init(LootType type, float value) {
    Loot::Init(type, value);
    m_DurationTemp = m_Duration;
    // The last use may have left the ring shrunk.
    m_FxDuration->SetLocalScale(m_DefaultScale);
    ShowTimeLeft();
}

// Listens only while enabled, so a chest that is switched off gains no time.
void LootChest::OnEnable() {
    EventDispatcher::AddListener<ChestDropCollectedEvent>(this, &LootChest::OnChestCollected);
}

void LootChest::OnDisable() {
    EventDispatcher::RemoveListener<ChestDropCollectedEvent>(this, &LootChest::OnChestCollected);
}

void LootChest::OnChestCollected(ChestDropCollectedEvent) {
    // Adds half the full duration, up to the full one. With a duration of 10, 3 seconds left
    // become 8, and 7 become 10.
    m_DurationTemp = std::min(m_Duration, m_DurationTemp + m_Duration * 0.5f);
}

void LootChest::OnUpdate() {
    Loot::OnUpdate();
    if (IsFrozen() || m_DurationTemp <= 0) return;

    m_DurationTemp -= Time::Delta();
    m_FxDuration->SetLocalScale(m_DefaultScale * (m_DurationTemp / m_Duration));
    if (m_DurationTemp <= 0) return PoolsManager::Instance()->ReleaseLoot(this);

    m_UpdateTextInterval -= Time::Delta();
    // The ring follows every frame, the text and sprite only at intervals.
    if (m_UpdateTextInterval < 0) ShowTimeLeft();
}

void LootChest::ShowTimeLeft() {
    m_UpdateTextInterval = kTextInterval;
    m_Indicator->SetSpriteSize(Math::Lerp(kSmallestIndicator, 1.0f, m_DurationTemp / m_Duration));
    m_Indicator->SetDescription(TimeHelper::FormatHHMMssMs(m_DurationTemp));
}

}  // namespace BW::GamePlay
