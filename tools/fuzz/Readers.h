#pragma once

#include <string_view>

#include "framework/Namespaces.h"

namespace BW::Fuzz {

/// The names of the readers, as the fuzz targets and the folders of kept inputs know them.
List<std::string> Readers();

/// Starts a new player's game on a device of its own, hands the input to the reader, plays on a little, and starts
/// again on what was stored. Gives the faults that the game had.
List<std::string> Feed(std::string_view reader, std::string_view input);

}  // namespace BW::Fuzz
