#pragma once

#include <string>

#include "framework/Namespaces.h"

namespace Orvik::Pattern::Data {

/// One entry of a save document.
struct KeyValue {
    static void Describe(Fields<KeyValue>& fields) {
        fields.Add("k", &KeyValue::k);
        fields.Add("v", &KeyValue::v);
        fields.Add("a", &KeyValue::a);
    }

    /// Compares key paths part by part, as numbers. A path equals every path that it begins, so this is no order
    /// to sort by.
    int CompareTo(const KeyValue& other) const;

    /// The key path, such as "6.1.3.0".
    std::string k;
    /// The value's text.
    std::string v;
    /// A label for whoever reads the document; mostly empty.
    std::string a;
};

/// The numbers of a key path. A part that is no number counts as 0.
List<int> KeyPath(std::string_view key);

}  // namespace Orvik::Pattern::Data
