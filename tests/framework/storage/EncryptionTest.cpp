/*
 * Checks the encrypted text form against fixed results, then the round trip and the refusal of
 * malformed input.
 */
#include "framework/storage/Encryption.h"

#include "framework/storage/Base64.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using EncryptionTest = EngineTest;
using Key = List<std::uint8_t>;

TEST_F(EncryptionTest, MatchesTheStoredForm) {
    EXPECT_EQ(Encryption(Key{}).Encrypt("f"), "Zg==");
    EXPECT_EQ(Encryption(Key{}).Encrypt("fooba"), "Zm9vYmE=");
    // Zero bytes show what the key contributes: first 1, 2, 4, then 3, 0, 6, so the key is not
    // simply repeated. The explicit lengths keep embedded zeros.
    EXPECT_EQ(Base64::Decode(Encryption(Key{1, 2, 4}).Encrypt(std::string(10, '\0'))),
              std::string("\1\2\4\3\0\6\5\6\0\0", 10));
}

TEST_F(EncryptionTest, ReadsBackAnyTextAndRefusesJunk) {
    const Encryption scrambler;
    for (const std::string& text : {std::string(), std::string("é漢"), std::string(255, 'x'), std::string(700, 'y')}) {
        EXPECT_EQ(scrambler.Decrypt(scrambler.Encrypt(text)), text);
    }
    EXPECT_NE(scrambler.Encrypt("secret"), Base64::Encode("secret"));
    // These cover a bad length, a foreign character and misplaced padding.
    for (const char* junk : {"abc", "ab!d", "a===", "a=bc"}) EXPECT_ANY_THROW(scrambler.Decrypt(junk)) << junk;
}

}  // namespace
}  // namespace Orvik
