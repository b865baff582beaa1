#pragma once

#include <optional>

#include "characters/base/CharacterType.h"
#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// Player or Enemy, by the object's tag; none for anything else.
std::optional<CharacterType> SideOf(const SceneObject& object);

/// Makes the object one of a side's weapons.
void SetLayerAndTag(SceneObject& object, int layer, const std::string& tag);

}  // namespace BW::GamePlay
