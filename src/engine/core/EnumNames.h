#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/List.h"

namespace Engine {

struct Enumerator {
    int value;
    std::string_view name;
};

namespace Detail {

constexpr int kLowestEnumerator = -1;
constexpr int kEnumeratorRange = 256;

/// The compiler spells out the template arguments, by name where they have one.
template <auto... values>
const char* Spell() {
    return __PRETTY_FUNCTION__;
}

template <class Enum, int... offsets>
const char* SpellRange(std::integer_sequence<int, offsets...>) {
    return Spell<static_cast<Enum>(kLowestEnumerator + offsets)...>();
}

List<Enumerator> ParseEnumerators(std::string_view spelling);
std::string NameOf(const List<Enumerator>& enumerators, int value);
std::optional<int> ValueOf(const List<Enumerator>& enumerators, std::string_view name);

}  // namespace Detail

/// The members of an enum class with values from -1 to 254, in ascending order.
template <class Enum>
const List<Enumerator>& Enumerators() {
    static const List<Enumerator> enumerators =
        Detail::ParseEnumerators(Detail::SpellRange<Enum>(std::make_integer_sequence<int, Detail::kEnumeratorRange>{}));
    return enumerators;
}

/// The number, for a value that has no name.
template <class Enum>
std::string EnumName(Enum value) {
    return Detail::NameOf(Enumerators<Enum>(), static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = Detail::ValueOf(Enumerators<Enum>(), name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace Engine
