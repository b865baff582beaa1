/*
 * Makes its object persistent only if it wins the singleton's claim, so copies do not pile up.
 */
#include "battle/scenery/decor/DontDestroyObject.h"

#include "engine/scene/Singleton.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(DontDestroyObject);

void DontDestroyObject::OnStart() {
    if (Singleton<DontDestroyObject>::Claim(*this)) Owner().MakePersistent();
}

}  // namespace BW::GamePlay
