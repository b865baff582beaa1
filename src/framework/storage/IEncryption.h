#pragma once

#include <string>
#include <string_view>

namespace Orvik::Common {

/// A reversible change of text.
class IEncryption {
public:
    virtual ~IEncryption() = default;

    virtual std::string Encrypt(std::string_view text) const = 0;

    /// Throws on text that `Encrypt` cannot have made.
    virtual std::string Decrypt(std::string_view text) const = 0;
};

}  // namespace Orvik::Common
