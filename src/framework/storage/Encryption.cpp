#include "framework/storage/Encryption.h"

#include "framework/storage/Base64.h"

namespace Orvik::Common {

namespace {

struct EncryptionSettings {
    static void Describe(Fields<EncryptionSettings>& fields) {
        fields.Add("defaultKey", &EncryptionSettings::defaultKey);
    }

    List<std::uint8_t> defaultKey;
};

}  // namespace

Encryption::Encryption() : Encryption(Assets::Require<EncryptionSettings>("Encryption")->defaultKey) {}

std::string Encryption::Encrypt(std::string_view text) const {
    return Base64::Encode(Scramble(std::string(text)));
}

std::string Encryption::Decrypt(std::string_view text) const {
    return Scramble(Base64::Decode(text));
}

std::string Encryption::Scramble(std::string bytes) const {
    const std::size_t length = m_EncryptKey.size();
    if (length == 0) return bytes;

    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Every pass over the key but the first mixes in one more of its bytes.
        const int passByte = i < length ? 0 : m_EncryptKey[i / length % length];
        bytes[i] = static_cast<char>(bytes[i] ^ m_EncryptKey[i % length] ^ passByte);
    }
    return bytes;
}

}  // namespace Orvik::Common
