/*
 * Splits key paths into numbers, so that they compare by value and not as text.
 */
#include "data/save/KeyValue.h"

#include "engine/core/Strings.h"

namespace Orvik::Pattern::Data {

int KeyValue::CompareTo(const KeyValue& other) const {
    const List<int> mine = KeyPath(k);
    const List<int> theirs = KeyPath(other.k);
    // For "2.10" and "2.9" the first difference is 10 against 9, which gives 1. "6.1" and "6.1.3"
    // have none, which gives 0.
    const auto [left, right] = std::ranges::mismatch(mine, theirs);
    if (left == mine.end() || right == theirs.end()) return 0;
    return *left < *right ? -1 : 1;
}

List<int> KeyPath(std::string_view key) {
    List<int> path;
    for (const std::string& part : Split(key, '.')) path.push_back(ParseInt(part).value_or(0));
    return path;
}

}  // namespace Orvik::Pattern::Data
