/*
 * Entering counts the death, switches off movement and collision, and starts the death clip. The
 * clip's end releases the enemy to its pool, while its break-apart event plays the effect.
 */
#include "characters/behaviours/EnemyDead.h"

#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "characters/base/ICharacterAnimator.h"
#include "characters/enemies/EnemyController.h"

namespace BW::GamePlay {

void EnemyDead::Enter(bool refresh) {
    // A refresh must not count the same death twice.
    if (refresh) return;
    Battle::Instance()->CountEnemyDied(m_Controller);
    PlayDeath();
}

void EnemyDead::PlayDeath() {
    m_Controller->ActivePathfinding(false);
    m_Controller->EnableCollision(false);
    m_Controller->AnimController()->Die(Bind(this, &EnemyDead::Release), -1);
    m_Controller->AnimController()->onDead.Add(this, &EnemyDead::OnDead);
}

void EnemyDead::OnDead() {
    // Unsubscribes at the first event, so that the handler does not pile up on an animator used
    // again from the pool.
    m_Controller->AnimController()->onDead.Remove(this, &EnemyDead::OnDead);
    m_Controller->PlayDeadFX();
}

void EnemyDead::Release() {
    PoolsManager::Instance()->ReleaseEnemy(m_Controller);
}

}  // namespace BW::GamePlay
