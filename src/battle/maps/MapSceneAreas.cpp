/*
 * Holds the areas of a loaded scene and claims the singleton on creation, so that MapSceneManager
 * can fetch the list through Instance.
 */
#include "battle/maps/MapSceneAreas.h"

#include "battle/maps/AreaManager.h"
#include "engine/scene/Singleton.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MapSceneAreas);

void MapSceneAreas::Describe(Fields<MapSceneAreas>& fields) {
    fields.Add("areas", &MapSceneAreas::areas);
}

Ref<MapSceneAreas> MapSceneAreas::Instance() {
    return Singleton<MapSceneAreas>::GetOrFind();
}

void MapSceneAreas::OnValidate() {
    // One null entry is enough to have the whole list gathered again.
    if (areas.empty() || areas.Contains(Ref<AreaManager>())) areas = Owner().GetComponentsInChildren<AreaManager>();
    Owner().SetName("AreaScene");
}

void MapSceneAreas::OnCreate() {
    Singleton<MapSceneAreas>::Claim(*this);
}

}  // namespace BW::GamePlay
