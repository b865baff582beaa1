#pragma once

#include <cstdint>

#include "framework/Namespaces.h"
#include "framework/storage/IEncryption.h"

namespace Orvik::Common {

/// Scrambles text with a repeating key, and wraps it in Base64. It stops a glance, not an attacker.
class Encryption : public IEncryption {
public:
    /// With the default key, from the asset "Encryption".
    Encryption();

    /// An empty key leaves plain Base64.
    explicit Encryption(List<std::uint8_t> key) : m_EncryptKey(std::move(key)) {}

    std::string Encrypt(std::string_view text) const override;
    std::string Decrypt(std::string_view text) const override;

private:
    /// Its own inverse.
    std::string Scramble(std::string bytes) const;

    List<std::uint8_t> m_EncryptKey;
};

}  // namespace Orvik::Common
