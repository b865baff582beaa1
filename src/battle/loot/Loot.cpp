/*
 * Takes a pickup from lying on the ground to being credited to the battle. Init resets the state,
 * which a pooled copy needs before every use. After that OnUpdate either looks for the hero within
 * range or moves the loot towards the hero's current position, and the end of the flight returns
 * it to PoolsManager and reports its type and value to Battle.
 */
#include "battle/loot/Loot.h"

#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "characters/hero/PlayerController.h"
#include "data/settings/GameSettings.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(Loot);
REGISTER_COMPONENT(LootExp);

namespace {

constexpr float kRangeCheckInterval = 0.1f;
constexpr float kAutoPlayRange = 25;

constexpr float kShortestFlight = 0.15f;
constexpr float kShortestForcedFlight = 0.5f;
constexpr float kLongestFlight = 3;

}  // namespace

void Loot::Describe(Fields<Loot>& fields) {
    fields.Add("m_Curve", &Loot::m_Curve);
    fields.Add("m_CollectableRange", &Loot::m_CollectableRange);
    fields.Add("m_MoveSpeed", &Loot::m_MoveSpeed);
}

void Loot::Init(LootType type, float value) {
    m_Type = type;
    m_Value = value;
    m_Collected = m_Forcing = false;
    m_CastCooldown = kRangeCheckInterval;
    m_MoveElapsedTime = 0;
    if (GameSettings::Cheat().autoPlay) m_CollectableRange = kAutoPlayRange;
}

void Loot::ForceCollect() {
    // Starts from where the loot is now, even if it was already flying.
    StartFlight(Battle::Player()->Owner().Position(), kShortestForcedFlight);
    m_Forcing = true;
}

bool Loot::IsFrozen() const {
    return Battle::Player()->IsDead() || !(m_Forcing || Battle::Instance()->IsRunning());
}

void Loot::OnUpdate() {
    if (IsFrozen()) return;
    const Vec3 hero = Battle::Player()->Owner().Position();
    m_Collected ? Fly(hero) : WaitForHero(hero);
}

void Loot::WaitForHero(const Vec3& hero) {
    m_CastCooldown -= Time::Delta();
    if (m_CastCooldown > 0) return;
    m_CastCooldown = kRangeCheckInterval;
    if (glm::distance(hero, Owner().Position()) < m_CollectableRange) StartFlight(hero, kShortestFlight);
}

void Loot::StartFlight(const Vec3& hero, float shortestDuration) {
    m_Collected = true;
    m_StartPosition = Owner().Position();
    m_MoveElapsedTime = 0;
    // At the default speed of 20, a distance of 10 takes 0.5 seconds. A distance of 2 would take
    // 0.1 and is raised to the shortest duration, and one of 80 would take 4 and is cut to 3.
    m_MoveDuration = Math::Clamp(glm::distance(hero, m_StartPosition) / m_MoveSpeed, shortestDuration, kLongestFlight);
}

void Loot::Fly(const Vec3& hero) {
    m_MoveElapsedTime += Time::Delta();
    const Vec3 target = hero + Math::kUp;
    const float progress = m_Curve.Evaluate(m_MoveElapsedTime / m_MoveDuration);
    // Only negative progress moves the start. At -0.1 it shifts back by a tenth of the way, away
    // from the hero; from 0 upwards it stays put.
    const Vec3 start = m_StartPosition + (target - m_StartPosition) * std::min(progress, 0.0f);

    // The centre lies off to one side, which makes the flight swerve.
    const Vec3 centre((start.x + target.x) * 0.5f, 0, (start.z + target.z) * 0.25f);
    const Vec3 position = centre + Math::Slerp(start - centre, target - centre, progress);
    Owner().SetPosition(position);
    // The time limit ends the flight even if the positions never match exactly.
    if (Math::Flat(position) == Math::Flat(hero) || m_MoveElapsedTime > m_MoveDuration) Collect();
}

void Loot::Collect() {
    // The type and value are read after the release, so releasing must neither destroy the loot
    // nor reset them.
    PoolsManager::Instance()->ReleaseLoot(this);
    Battle::Instance()->Collect(m_Type, m_Value);
}

}  // namespace BW::GamePlay
