/*
 * Makes type names readable, and throws the exceptions for bad indexes, missing keys and empty
 * values.
 */
#include "engine/core/Errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include <fmt/format.h>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so the buffer needs free. Null means failure, and the
    // raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return demangled ? demangled.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // Searching back from the first '<' ignores scopes in the arguments: A::List<B::Item> gives
    // List<B::Item>.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void ThrowBadIndex(long long index, std::size_t size) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, size));
}

void ThrowMissingKey() {
    throw std::out_of_range("the map has no such key");
}

void ThrowEmpty(const std::type_info& type) {
    throw std::logic_error("followed an empty " + TypeName(type));
}

}  // namespace Engine
