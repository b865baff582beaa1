/*
 * Takes a command's arguments one by one off the front of m_Rest, which stays trimmed, so that
 * empty means none are left. The number readers all go through Word.
 */
#include "pilot/Words.h"

#include "engine/core/Strings.h"
#include "engine/scene/Screen.h"
#include "pilot/Pilot.h"

namespace BW {

Words::Words(std::string_view line) : m_Rest(Trim(line)) {}

bool Words::StartsWithNumber() const {
    // Reads from a copy, so the word stays in place for the real read.
    return !IsEmpty() && ParseDouble(Words(*this).Word());
}

std::string Words::Word() {
    const std::string all = Rest();
    // Without a blank the search gives npos, which is cut to the length: the last word takes
    // everything.
    const size_t end = std::min(all.find_first_of(" \t"), all.size());
    m_Rest = Trim(all.substr(end));
    return all.substr(0, end);
}

std::string Words::Rest() {
    if (IsEmpty()) throw PilotError("an argument is missing");
    return std::exchange(m_Rest, {});
}

double Words::Amount() {
    const std::string word = Word();
    const double amount = ParseDouble(word).value_or(-1);
    // Written as a negation so that NaN fails too. An unreadable word arrives as -1.
    if (!(amount >= 0 && amount <= 1e6)) throw PilotError(word + " is not a number from 0 to a million");
    return amount;
}

int Words::Integer() {
    const std::string word = Word();
    const std::optional<int> number = ParseInt(word);
    if (!number) throw PilotError(word + " is not a whole number");
    return *number;
}

Vec2 Words::Pixel() {
    // Read in a statement of its own, because the order in which arguments are evaluated is not
    // fixed.
    const double x = Amount();
    return Vec2(x, Screen::Height() - Amount());
}

void Words::End() const {
    if (!IsEmpty()) throw PilotError("\"" + m_Rest + "\" is one argument too many");
}

}  // namespace BW
