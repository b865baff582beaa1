/*
 * Switches on all extra parts that still exist; nothing here switches them off again.
 */
#include "battle/scenery/decor/BuildingState.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(BuildingState);

void BuildingState::Describe(Fields<BuildingState>& fields) {
    fields.Add("extras", &BuildingState::extras);
}

void BuildingState::ActiveAll() {
    for (const Ref<SceneObject>& extra : extras) {
        if (extra) extra->SetActive(true);
    }
}

}  // namespace BW::GamePlay
