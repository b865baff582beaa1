/*
 * Decides whether the boss rush is open from the player level and the campaign's progress, using
 * one test both at load and for a later unlock.
 */
#include "data/modes/BossRushModeGroup.h"

#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/ids/Constants.h"
#include "data/progress/ProgressGroup.h"

namespace BW::Data {

void BossRushModeGroup::PostLoad() {
    SpecialModeGroup::PostLoad();
    // Replaces the saved flag, whichever value it had.
    SetUnlocked(IsEarned());
}

bool BossRushModeGroup::IsEarned() {
    const Ref<MapData> map = GameData::Instance()->MapsGroup().GetMap(kRequiredMapId);
    return GameData::Instance()->ProgressGroup().PlayerLevel() >= Constants::BOSS_RUSH_LEVEL_REQUIRED ||
           (map && map->IsCompleted(false));
}

}  // namespace BW::Data
