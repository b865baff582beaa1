#pragma once

#include <string>

namespace Orvik::Common::StringBuilderExtension {

/// Also gives the buffer back.
inline std::string& Clear(std::string& builder) {
    std::string().swap(builder);
    return builder;
}

}  // namespace Orvik::Common::StringBuilderExtension
