#pragma once

#include <string_view>

#include "framework/Namespaces.h"

namespace BW::Fuzz {

/// Hands the input to one reader ("save", "import", "cloud", "checkpoint" or "remote") and to what takes its result,
/// reads again what the game then stored, and gives the faults that the game had. The first call loads the content,
/// which all later ones share: the process is the fuzzer's, and runs the game no other way.
List<std::string> Feed(std::string_view reader, std::string_view input);

}  // namespace BW::Fuzz
