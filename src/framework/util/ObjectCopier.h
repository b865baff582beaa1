#pragma once

#include "framework/Namespaces.h"

namespace Orvik::Common::ObjectCopier {

/// A copy that shares no record with the original; none gives none. A record needs a field list for it.
template <class T>
T Clone(const T& source) {
    if constexpr (requires { typename T::element_type; }) {
        static_assert(Described<typename T::element_type>, "The type must be serializable.");
    } else {
        static_assert(Described<T> || std::ranges::range<T> || std::is_scalar_v<T>, "The type must be serializable.");
    }
    return DeepCopy(source);
}

}  // namespace Orvik::Common::ObjectCopier
