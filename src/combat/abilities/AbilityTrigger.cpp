/*
 * Holds what hero abilities share: their start state, the attack settings built from the hero, and
 * the search for a near enemy. Init must come before the settings methods, because they read the
 * hero that it stores.
 */
#include "combat/abilities/AbilityTrigger.h"

#include "battle/hub/PoolsManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"

namespace BW::GamePlay {

void AbilityTrigger::Describe(Fields<AbilityTrigger>& fields) {
    fields.Add("m_IncludedCharacterMods", &AbilityTrigger::m_IncludedCharacterMods);
}

void AbilityTrigger::OnValidate() {
    Owner().SetName(Type().name);
}

// Running it again clears an earlier stop, so a stopped ability can be started anew.
void AbilityTrigger::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    m_TriggerType = triggerType;
    m_Done = true;
    m_Stop = false;
    m_Initialized = true;
    m_Owner = owner;
}

AttackSettings AbilityTrigger::GetAttackSettings(float atkCoefficient) const {
    AttackSettings settings = m_IncludedCharacterMods ? AttackSettings(*m_Owner->CreateHeroStatsBaseAttack())
                                                      : AttackSettings(m_Owner->GetBaseAttackValue());
    // Only the attack value is scaled: at 50, a coefficient of 0.4 leaves 20.
    settings.atk *= atkCoefficient;
    return settings;
}

Shared<ProjectileSettings> AbilityTrigger::GetProjectileSettings(float atkCoefficient, float speed,
                                                                 float maxRange) const {
    const auto settings = MakeShared<ProjectileSettings>(GetAttackSettings(atkCoefficient));
    settings->speed = speed;
    settings->maxRange = maxRange;
    return settings;
}

// Each accepted enemy lowers the limit for the next. With enemies at 3, 5 and 8, a minimum of 4
// and no maximum, the one at 5 wins. The lower bound is exclusive and the upper one inclusive. The
// starting limit holds whatever the maximum, so an enemy 110 or more away is not found, and the
// result may be empty.
Ref<CharacterBase> AbilityTrigger::GetNearEnemy(float minDst, float maxDst) const {
    constexpr float kOutOfReach = 110;
    Ref<CharacterBase> nearest;
    float best = kOutOfReach;
    for (const Ref<EnemyController>& enemy : Pools()->GetActiveEnemies(true)) {
        const float distance = glm::distance(enemy->Owner().Position(), Owner().Position());
        if (distance > minDst && distance < best && (maxDst == 0 || distance <= maxDst) && !enemy->IsDead()) {
            nearest = enemy;
            best = distance;
        }
    }
    return nearest;
}

Ref<PoolsManager> AbilityTrigger::Pools() {
    return PoolsManager::Instance();
}

}  // namespace BW::GamePlay
