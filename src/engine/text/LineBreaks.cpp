/*
 * Finds where lines may begin by asking ICU's line rules about each character, then withdrawing
 * the breaks that would split a Korean word.
 */
#include "engine/text/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/uscript.h>

#include <memory>
#include <stdexcept>

#include "engine/text/Unicode.h"

namespace Engine {
namespace {

std::unique_ptr<icu::BreakIterator> LoadRules() {
    UErrorCode error = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> rules(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), error));
    if (U_FAILURE(error)) throw std::runtime_error(std::string("No line breaking rules: ") + u_errorName(error));
    return rules;
}

bool IsHangul(char32_t character) {
    return uscript_hasScript(character, USCRIPT_HANGUL) && Unicode::IsWordCharacter(character);
}

/// The standard rules allow a break between any two syllables, which Korean readers find hard on the eye.
bool SplitsKoreanWord(char32_t before, char32_t after) {
    return !Unicode::IsSpace(before) && (IsHangul(before) || IsHangul(after));
}

}  // namespace

std::vector<bool> FindLineBreaks(std::u32string_view text) {
    // Loaded once and then only cloned, as setText changes an iterator. If loading throws, the
    // next call tries again.
    static const std::unique_ptr<const icu::BreakIterator> kRules = LoadRules();

    icu::UnicodeString units;
    for (char32_t character : text) units.append(static_cast<UChar32>(character));
    const std::unique_ptr<icu::BreakIterator> breaks(kRules->clone());
    breaks->setText(units);

    // The first entry stays false, and an empty text gives an empty result.
    std::vector<bool> allowed(text.size());
    int unit = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        // ICU counts UTF-16 units, not characters. After one character above U+FFFF, the character
        // at index 1 lies at unit 2.
        unit += U16_LENGTH(text[i - 1]);
        allowed[i] = breaks->isBoundary(unit) && !SplitsKoreanWord(text[i - 1], text[i]);
    }
    return allowed;
}

}  // namespace Engine
