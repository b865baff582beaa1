/*
 * Serves an endless map by having the block creator lay new ground rather than by switching
 * between areas. Both ways of opening an area end in IERebuild, which sets the centre before it
 * waits for the creator.
 */
#include "battle/maps/MapEndlessManager.h"

#include "battle/blocks/BlockMapCreator.h"
#include "battle/hub/PoolsManager.h"
#include "battle/maps/AreaManager.h"
#include "characters/hero/PlayerController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MapEndlessManager);

void MapEndlessManager::Describe(Fields<MapEndlessManager>& fields) {
    fields.Add("m_AreaManager", &MapEndlessManager::m_AreaManager);
    fields.Add("m_BlockMapCreator", &MapEndlessManager::m_BlockMapCreator);
}

Routine MapEndlessManager::ActiveNextArea(bool, bool, std::string) {
    // The boss, tutorial and name requests are ignored; -1 stands in for an index.
    return IERebuild(-1);
}

Routine MapEndlessManager::ActiveArea(int index) {
    return IERebuild(index);
}

/// The new ground is laid around wherever the hero stands.
Routine MapEndlessManager::IERebuild(int areaIndex) {
    const Ref<PoolsManager> hub = PoolsManager::Instance();
    // Without a hub or a hero, the creator gets an empty target.
    const Ref<PlayerController> hero = hub ? hub->PlayerCtrl() : nullptr;
    m_BlockMapCreator->SetCenterTarget(hero ? Ref<SceneObject>(&hero->Owner()) : nullptr);
    co_await m_BlockMapCreator->IECreateNextAreaSmoothly(areaIndex);
}

}  // namespace BW::GamePlay
