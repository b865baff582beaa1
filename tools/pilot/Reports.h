#pragma once

#include "framework/Namespaces.h"

namespace BW {

/// An object's name after those of all its ancestors, as commands name it.
std::string PathOf(const SceneObject& object);

/// What the command "state" prints.
Json GameState();

/// What the command "ui" prints: a line for each visible control, and then one for each visible text.
List<std::string> ListInterface();

}  // namespace BW
