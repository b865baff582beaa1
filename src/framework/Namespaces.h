#pragma once

#include "engine/scene/Component.h"

// The layers see each other's names, so that game code needs no qualifiers.

namespace Orvik {

namespace Common {}
namespace Components {}
namespace Service {}
namespace Pattern::Data {}
namespace Pattern::DataBasic {}
namespace Pattern::UI {}

using namespace Engine;
using namespace Common;
using namespace Components;
using namespace Service;
using namespace Pattern::Data;
using namespace Pattern::DataBasic;
using namespace Pattern::UI;

}  // namespace Orvik

namespace BW {

namespace Data {}
namespace GamePlay {}
namespace UI {}

using namespace Orvik;
using namespace Data;
using namespace GamePlay;
using namespace UI;

}  // namespace BW
