#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// What the command "state" prints.
Json GameState();

/// What the command "ui" prints: a line for each visible control, and then one for each visible text.
List<std::string> ListInterface();

}  // namespace BW
