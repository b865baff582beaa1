/*
 * Converts and classifies characters through ICU. Text passes through ICU's UTF-16 strings on its
 * way in and out, while single characters are looked up directly by their Unicode properties.
 */
#include "engine/text/Unicode.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace Engine::Unicode {
namespace {

icu::UnicodeString FromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string ToUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

}  // namespace

std::u32string Decode(std::string_view text) {
    const icu::UnicodeString units = FromUtf8(text);
    std::u32string characters;
    // Steps by whole characters, as those above U+FFFF take two units: "a" and an emoji fill
    // three, and `i` goes 0, 1, 3.
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        characters += static_cast<char32_t>(units.char32At(i));
    return characters;
}

std::string Encode(std::u32string_view characters) {
    icu::UnicodeString units;
    for (char32_t character : characters) units.append(static_cast<UChar32>(character));
    return ToUtf8(units);
}

std::string ToUpper(std::string_view text) {
    // The root locale keeps "i" becoming "I" even on a Turkish device.
    return ToUtf8(FromUtf8(text).toUpper(icu::Locale::getRoot()));
}

std::string ToLower(std::string_view text) {
    return ToUtf8(FromUtf8(text).toLower(icu::Locale::getRoot()));
}

char32_t ToUpper(char32_t character) {
    // Maps one character to one, so "ß" stays as it is here.
    return u_toupper(character);
}

bool IsWordCharacter(char32_t character) {
    return U_GET_GC_MASK(character) & (U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK);
}

bool IsSpace(char32_t character) {
    // Includes the no-break space.
    return u_isUWhiteSpace(character);
}

bool IsControl(char32_t character) {
    // Category Cc alone, so invisible format characters such as the zero-width joiner do not
    // count.
    return U_GET_GC_MASK(character) & U_GC_CC_MASK;
}

bool IsMark(char32_t character) {
    return U_GET_GC_MASK(character) & U_GC_M_MASK;
}

}  // namespace Engine::Unicode
