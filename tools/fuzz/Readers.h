#pragma once

#include <string_view>

#include "framework/Namespaces.h"

namespace BW::Fuzz {

/// Starts a new player's game on a device of its own, hands the input to the reader ("save", "import", "cloud",
/// "checkpoint" or "remote"), plays on a little, and starts again on what was stored. Gives the faults that the game
/// had.
List<std::string> Feed(std::string_view reader, std::string_view input);

}  // namespace BW::Fuzz
