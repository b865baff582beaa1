/*
 * Registers the scene's map as the single instance and passes questions about places to whichever
 * area CurrentArea returns. The answers change as soon as a subclass changes that area, and one
 * must be open before these methods are called, since the result is used unchecked.
 */
#include "battle/maps/BattleMap.h"

#include "battle/maps/AreaManager.h"
#include "engine/scene/Singleton.h"

namespace BW::GamePlay {

Ref<BattleMap> BattleMap::Instance() {
    return Singleton<BattleMap>::Get();
}

void BattleMap::OnCreate() {
    Singleton<BattleMap>::Claim(*this);
}

Vec3 BattleMap::GetSpawnPosition(bool outsideCamera, Vec3 playerPos) {
    return CurrentArea()->GetSpawnPosition(outsideCamera, playerPos);
}

Vec3 BattleMap::GetRandomSpawnPosition() const {
    return CurrentArea()->GetRandomSpawnPosition();
}

List<Vec3> BattleMap::GetSpawnPositions(int count, Vec3 playerPos) {
    return CurrentArea()->GetSpawnPositions(count, playerPos);
}

Vec3 BattleMap::ValidatePosition(Vec3 position) const {
    // Keeps results 1 inside each edge, so an area from 0 to 36 allows x from 1 to 35.
    constexpr float kMargin = 1;
    return CurrentArea()->ValidatePosition(position, kMargin);
}

Vec3 BattleMap::ValidatePosition(Vec3 root, Vec3 direction, float range, float offset) const {
    return CurrentArea()->ValidatePosition(root, direction, range, offset);
}

List<Vec3> BattleMap::GetSentryPoints() const {
    return CurrentArea()->SentryPoints();
}

List<Vec3> BattleMap::GetTrapPoints() const {
    return CurrentArea()->TrapPoints();
}

}  // namespace BW::GamePlay
