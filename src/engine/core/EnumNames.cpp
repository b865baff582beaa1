/*
 * Cuts the names of enumerators out of a function's spelled-out signature, and searches the
 * resulting list by value or by name.
 */
#include "engine/core/EnumNames.h"

#include <cctype>

namespace Engine::Detail {

List<Enumerator> ParseEnumerators(std::string_view spelling) {
    // "... [values = <(Side)-1, Side::Left, Side::Right, (Side)2>]"
    std::string_view rest = spelling.substr(0, spelling.size() - 2);
    rest.remove_prefix(rest.rfind(" = "));

    List<Enumerator> enumerators;
    // Items stand in value order from kLowestEnumerator, so the counter must advance past nameless
    // ones too: (Side)-1 is skipped, and Side::Left still gets 0.
    for (int value = kLowestEnumerator; !rest.empty(); ++value) {
        const std::string_view item = rest.substr(0, rest.find(','));
        const std::string_view name = item.substr(item.find_last_of(":) <{") + 1);
        if (std::isalpha(name.front()) || name.front() == '_') enumerators.push_back({value, name});
        rest.remove_prefix(std::min(rest.size(), item.size() + 1));
    }
    return enumerators;
}

std::string NameOf(const List<Enumerator>& enumerators, int value) {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? std::to_string(value) : std::string(found->name);
}

std::optional<int> ValueOf(const List<Enumerator>& enumerators, std::string_view name) {
    // The match is exact, case included; text such as "2" finds nothing.
    const auto found = std::ranges::find(enumerators, name, &Enumerator::name);
    return found == enumerators.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace Engine::Detail
