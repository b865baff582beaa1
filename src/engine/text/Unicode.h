#pragma once

#include <string>
#include <string_view>

/// Characters of UTF-8 text, whatever the device's locale. To count them, see engine/core/Strings.h.
namespace Engine::Unicode {

/// A byte that is not valid UTF-8 becomes U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// Whole-text mappings, which may change the length: "ß" becomes "SS".
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
char32_t ToUpper(char32_t character);

/// A letter, digit, accent or underscore, in any script.
bool IsWordCharacter(char32_t character);
bool IsSpace(char32_t character);
/// Such as a tab, a line break or Delete.
bool IsControl(char32_t character);
/// An accent, vowel sign or tone mark that sits on the character before it.
bool IsMark(char32_t character);

}  // namespace Engine::Unicode
