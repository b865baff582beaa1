/*
 * Picks targets for shots and turns objects towards them. The shot's layer decides whom it seeks,
 * so it must be set first, and a shot of neither side gets no target.
 */
#include "combat/projectiles/ShotTargets.h"

#include "battle/hub/PoolsManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"
#include "combat/projectiles/ProjectileBase.h"

namespace BW::GamePlay {

Ref<CharacterBase> GetNearEnemy(Vec3 from) {
    constexpr float kNearest = 2;
    const Ref<PoolsManager> pools = PoolsManager::Instance();
    if (!pools) return nullptr;

    Ref<CharacterBase> nearest;
    float best = 100;
    for (const Ref<EnemyController>& enemy : pools->GetActiveEnemies(true)) {
        const float distance = glm::distance(from, enemy->Owner().Position());
        // Both limits are strict, and best shrinks with each find: distances of 1.5, 6 and 4 give
        // the enemy at 4. On a tie the first one stays.
        if (distance > kNearest && distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

Ref<SceneObject> FindTargetFor(const ProjectileBase& shot) {
    if (shot.IsEnemyShot()) {
        const Ref<PoolsManager> pools = PoolsManager::Instance();
        return pools && pools->PlayerCtrl() ? &pools->PlayerCtrl()->Owner() : nullptr;
    }
    if (!shot.IsHeroShot()) return nullptr;
    const Ref<CharacterBase> enemy = GetNearEnemy(shot.Owner().Position());
    return enemy ? &enemy->Owner() : nullptr;
}

void FaceLevel(SceneObject& object, Vec3 point) {
    const Vec3 direction = Math::Flat(point - object.Position());
    // A zero vector has no direction to normalize, so the object keeps its rotation.
    if (Math::IsZero(direction)) return;
    object.LookAt(object.Position() + Math::Normalized(direction));
}

}  // namespace BW::GamePlay
