/*
 * Keeps the table through which component types are registered and found by name.
 */
#include "engine/scene/ComponentType.h"

#include <unordered_map>

namespace Engine {

namespace {

std::unordered_map<std::string_view, const ComponentType*>& Registry() {
    // Made on first use, so that registrations from static initialisers find it ready in whatever
    // order they run.
    static std::unordered_map<std::string_view, const ComponentType*> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

bool ComponentType::Register(const ComponentType& type) {
    // The key only views the type's own name, so the type must outlive the table.
    if (!Registry().emplace(type.name, &type).second) throw std::logic_error("two components are named " + type.name);
    return true;
}

}  // namespace Engine
