#pragma once

#include "engine/canvas/Sprite.h"
#include "framework/util/AssetsList.h"

namespace Orvik::Common {

using SpritesList = AssetsList<Asset<Sprite>>;

}  // namespace Orvik::Common
