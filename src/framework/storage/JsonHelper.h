#pragma once

#include <optional>

#include "framework/debug/Debug.h"

/// Lists as bare JSON arrays: the form of the data files, the save document and list-valued fields.
namespace Orvik::Common::JsonHelper {

template <class T>
std::string ElementName() {
    if constexpr (std::is_same_v<T, int>) {
        return "Int32";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "String";
    } else if constexpr (requires { typename T::element_type; }) {
        return ElementName<typename T::element_type>();
    } else {
        return TypeName(typeid(T));
    }
}

/// Text that is empty, malformed or of another shape logs the element type's name, and gives none.
template <class T>
std::optional<List<T>> ToList(std::string_view json) {
    std::optional<List<T>> list = FromJsonText<List<T>>(json);
    if (!list) Debug::LogError(ElementName<T>());
    return list;
}

template <class T>
void ToList(std::string_view json, std::optional<List<T>>& output) {
    output = ToList<T>(json);
}

template <class T>
std::optional<std::vector<T>> ToArray(std::string_view json) {
    return ToList<T>(json);
}

template <class T>
void ToArray(std::string_view json, std::optional<std::vector<T>>& output) {
    output = ToArray<T>(json);
}

/// Compact, with every member in the order of its field list.
template <class T>
std::string ToJson(const List<T>& list) {
    return ToJsonText(list);
}

template <class T>
std::string ToJson(const std::vector<T>& array) {
    return ToJson(List<T>(array));
}

}  // namespace Orvik::Common::JsonHelper
