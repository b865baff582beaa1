#pragma once

#include <string>

namespace Orvik::Common {

/// A field of a web form. The entry of the save document has the same name, in `Orvik::Pattern::Data`.
struct KeyValue {
    std::string key;
    std::string value;
};

}  // namespace Orvik::Common
