/*
 * Sends a hero or enemy that drops into the trigger to a spawn position that is worked out from
 * where the hero stands.
 */
#include "battle/tiles/Underground.h"

#include "battle/hub/PoolsManager.h"
#include "battle/maps/BattleMap.h"
#include "battle/tiles/GroundTile.h"
#include "characters/hero/PlayerController.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/Collider.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(Underground);

void Underground::OnTriggerEnter(Collider& other) {
    SceneObject& fallen = other.Owner();
    if (fallen.Tag() != GameSettings::TagEnemy() && fallen.Tag() != GameSettings::TagPlayer()) return;

    // A sentry passes through here on its platform, and has not fallen.
    if (fallen.GetComponentInParent<GroundTile>()) return;

    const Ref<PoolsManager> hub = PoolsManager::Instance();
    // The hero's position is the reference even when an enemy fell. With no hub or no hero, the
    // fallen character's own position stands in.
    const SceneObject& hero = hub && hub->PlayerCtrl() ? hub->PlayerCtrl()->Owner() : fallen;
    fallen.SetPosition(BattleMap::Instance()->GetSpawnPosition(true, hero.Position()));
}

}  // namespace BW::GamePlay
