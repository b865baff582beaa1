#pragma once

#include <string>
#include <string_view>

/// Bytes as text, in the padded form of RFC 4648.
namespace Orvik::Common::Base64 {

std::string Encode(std::string_view bytes);

/// Skips white space. Throws `std::invalid_argument` on anything else that does not belong.
std::string Decode(std::string_view text);

}  // namespace Orvik::Common::Base64
