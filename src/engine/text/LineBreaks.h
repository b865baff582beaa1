#pragma once

#include <string_view>
#include <vector>

namespace Engine {

/// For each character, whether a wrapped line may begin with it. Thai is divided into words by dictionary, Japanese
/// and Chinese keep their punctuation off the start of a line, and Korean breaks at spaces only.
std::vector<bool> FindLineBreaks(std::u32string_view text);

}  // namespace Engine
