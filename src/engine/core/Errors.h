#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {

/// A broken or missing asset, or stored text of the wrong shape. The message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);
std::string FullTypeName(const std::type_info& type);

// Out of line, to keep the checks that call them small.
[[noreturn]] void ThrowBadIndex(long long index, std::size_t size);
[[noreturn]] void ThrowMissingKey();
[[noreturn]] void ThrowEmpty(const std::type_info& type);

}  // namespace Engine
