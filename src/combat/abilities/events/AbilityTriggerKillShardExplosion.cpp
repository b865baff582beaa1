/*
 * Rolls a chance on each trigger and, if it succeeds, fires shards outwards from the target at
 * even angles. Init works out the angle between shards once, and Trigger multiplies it by each
 * shard's index.
 */
#include "combat/abilities/events/AbilityTriggerKillShardExplosion.h"

#include "combat/projectiles/ProjectileBase.h"
#include "engine/math/Random.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerKillShardExplosion);

namespace {

constexpr float kShardSpeed = 40;
constexpr float kShardRange = 15;

}  // namespace

void AbilityTriggerKillShardExplosion::Describe(Fields<AbilityTriggerKillShardExplosion>& fields) {
    fields.Base<AbilityTrigger>();
    fields.Add("m_ProjectilePrefab", &AbilityTriggerKillShardExplosion::m_ProjectilePrefab);
}

void AbilityTriggerKillShardExplosion::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    PassiveAbility::Init(owner, triggerType);
    const List<float>& shards = HeroStats().corpseShard;
    m_Chance = shards[0];
    m_AtkConversion = shards[1];
    m_Spread = Math::TruncToInt(shards[2]);
    // Eight shards lie 45 degrees apart. The lower bound of 1 avoids dividing by zero when there
    // are none, in which case the loop in Trigger fires nothing.
    m_SpreadAngle = 360.0f / static_cast<float>(std::max(m_Spread, 1));
}

bool AbilityTriggerKillShardExplosion::Trigger(Ref<SceneObject> target) {
    if (m_Stop) return false;
    // A failed roll still counts as handled; only a stopped ability returns false.
    if (m_Chance <= static_cast<float>(Random::Range(0, 100))) return true;

    // One settings object serves the whole ring, so a value that differs between shards would need
    // an object for each.
    const auto settings = MakeShared<ProjectileSettings>(HeroAttackSettings());
    settings->atk = settings->atk * m_AtkConversion / 100;
    settings->speed = kShardSpeed;
    settings->maxRange = kShardRange;
    for (int i = 0; i < m_Spread; ++i) {
        const Quat rotation = Math::FromYaw(m_SpreadAngle * static_cast<float>(i));
        Attacks()
            .SpawnProjectile(m_ProjectilePrefab, settings, target->Position() + Math::kUp, rotation, i)
            ->Fire(nullptr);
    }
    return true;
}

}  // namespace BW::GamePlay
