#pragma once

#include "combat/abilities/PassiveAbility.h"

namespace BW::GamePlay {

class ProjectileBase;

/// A chance that a killed enemy bursts into a ring of shards.
class AbilityTriggerKillShardExplosion final : public PassiveAbility {
public:
    static void Describe(Fields<AbilityTriggerKillShardExplosion>& fields);

    void Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) override;
    bool Trigger(Ref<SceneObject> target) override;

private:
    Ref<ProjectileBase> m_ProjectilePrefab;
    int m_Spread = 8;
    float m_SpreadAngle = 45;

    /// Both in percent.
    float m_Chance = 0;
    float m_AtkConversion = 0;
};

}  // namespace BW::GamePlay
