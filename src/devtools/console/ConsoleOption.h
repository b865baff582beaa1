#pragma once

#include "engine/platform/ConsoleOption.h"
#include "framework/Namespaces.h"

namespace BW::DevTools {

using Engine::ConsoleOption;
using Engine::OptionKind;

}  // namespace BW::DevTools
