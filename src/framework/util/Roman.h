#pragma once

#include <string>
#include <string_view>

namespace Orvik::Common::Roman {

/// Empty for 0 and below.
std::string To(int number);
/// Other letters than those of numerals count as 0.
int From(std::string_view roman);

}  // namespace Orvik::Common::Roman
