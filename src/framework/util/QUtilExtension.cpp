/*
 * Edits integer stocks in place and reshapes text. The stock functions return the map they were
 * given, so calls can be chained, while the text functions return new strings. Changes of case
 * decode the text to whole characters first, whereas `RemoveSpecialCharacters` goes byte by byte,
 * since it keeps only ASCII.
 */
#include "framework/util/QUtilExtension.h"

#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"

namespace Orvik::Common::QUtilExtension {

namespace {

std::string Capitalize(std::u32string_view word) {
    std::string text = Unicode::Encode(word);
    // Also returns for an empty word, for which `substr(1)` below would throw.
    if (text == Unicode::ToUpper(text)) return text;
    return Unicode::ToUpper(Unicode::Encode(word.substr(0, 1))) + Unicode::ToLower(Unicode::Encode(word.substr(1)));
}

bool IsPlain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

}  // namespace

OrderedMap<int, int>& Add(OrderedMap<int, int>& stock, const OrderedMap<int, int>& amounts) {
    for (const auto& [key, amount] : amounts) stock[key] += amount;
    return stock;
}

OrderedMap<int, int>& Remove(OrderedMap<int, int>& stock, const OrderedMap<int, int>& amounts) {
    for (const int key : stock.Keys()) {
        // From {1: 5, 2: 3}, taking {1: 2, 2: 3, 9: 4} leaves {1: 3}: key 2 falls to 0 and is
        // dropped, and key 9 is ignored.
        stock[key] -= amounts.ValueOr(key, 0);
        if (stock[key] < 1) stock.Remove(key);
    }
    return stock;
}

bool InsideBounds(const Vec2& position, const Bounds& bounds) {
    // Borrowing the centre's z leaves only x and y to decide.
    return bounds.Contains({position, bounds.center.z});
}

std::string ToSentenceCase(std::string_view text) {
    std::u32string characters = Unicode::Decode(Unicode::ToLower(text));
    char32_t lastVisible = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        char32_t& character = characters[i];
        // A full stop needs white space after it to end a sentence: "v1.2 ok. go" becomes "V1.2
        // ok. Go".
        const bool opensSentence =
            i == 0 ? character <= U'z' : lastVisible == U'.' && Unicode::IsSpace(characters[i - 1]);
        if (opensSentence) character = Unicode::ToUpper(character);
        if (!Unicode::IsSpace(character)) lastVisible = character;
    }
    return Unicode::Encode(characters);
}

std::string ToCapitalizeEachWord(std::string_view text) {
    std::string result;
    std::u32string word;
    for (const char32_t character : Unicode::Decode(text)) {
        // An apostrophe joins a word only once it has begun, so "don't" is one word, while an
        // opening quote stands outside.
        if (Unicode::IsWordCharacter(character) || (character == U'\'' && !word.empty())) {
            word += character;
        } else {
            result += Capitalize(word) + Unicode::Encode({&character, 1});
            word.clear();
        }
    }
    // The last word has no separator after it to flush it.
    return result + Capitalize(word);
}

std::string ToLowerCaseFirstChar(std::string_view text) {
    const std::string first = FirstCharacters(text, 1);
    return Unicode::ToLower(first).append(text.substr(std::min(first.size(), text.size())));
}

std::string RemoveSpecialCharacters(std::string_view text, std::string_view replacement) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsPlain(text[i])) {
            result += text[i];
        } else if (i == 0 || IsPlain(text[i - 1])) {
            // Only the first character of a run gets here: "a b//c" with "-" gives "a-b-c".
            result += replacement;
        }
    }
    return result;
}

}  // namespace Orvik::Common::QUtilExtension
