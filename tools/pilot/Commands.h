#pragma once

#include <string_view>

namespace BW {

class Pilot;

/// Blank lines, and those that begin with '#', do nothing.
void RunCommand(Pilot& pilot, std::string_view line);

}  // namespace BW
