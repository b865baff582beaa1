/*
 * Turns a value into text by the first branch that fits its type, chosen at compile time, so the
 * order of the branches decides when several fit.
 */
#pragma once

#include <optional>

#include "engine/core/Strings.h"
#include "framework/Namespaces.h"

namespace Orvik::Common {

/// Any value as a diagnostic shows it. Whatever is absent gives `ifNull`.
template <class T>
std::string TextOf(const T& value, std::string_view ifNull = {}) {
    if constexpr (std::is_null_pointer_v<T>) {
        return std::string(ifNull);
    } else if constexpr (std::is_same_v<T, const char*>) {
        // Tested before ToText, so that a null pointer is caught here.
        return std::string(value ? value : ifNull);
    } else if constexpr (requires { ToText(value); }) {
        return ToText(value);
    } else if constexpr (std::is_enum_v<T>) {
        // Enums that ToText does not accept show as their number.
        return ToText(static_cast<int>(value));
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return Format("({0:0.00}, {1:0.00}, {2:0.00})", value.x, value.y, value.z);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Format("({0:0.00}, {1:0.00})", value.x, value.y);
    } else if constexpr (std::is_base_of_v<Object, T>) {
        return value.Path();
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (requires { *value; }) {
        // What a pointer or optional holds is formatted by its own type.
        return value ? TextOf(*value) : std::string(ifNull);
    } else {
        // For a polymorphic class, typeid names the object's real type, not that of the reference.
        return TypeName(typeid(value));
    }
}

}  // namespace Orvik::Common
