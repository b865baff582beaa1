#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class Drawable;
}

namespace BW::GamePlay {

/// Gives a character real shadows or its blob shadow, as the graphics setting says. Any of them may be empty.
void ApplyBattleShadow(const List<Ref<Drawable>>& renderers, Ref<SceneObject> blobShadow);

}  // namespace BW::GamePlay
