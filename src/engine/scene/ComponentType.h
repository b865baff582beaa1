#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"

namespace Engine {

class Component;

/// What the engine needs to make, load and clone one class of component.
struct ComponentType {
    std::string name;
    Component* (*create)();
    const FieldList& (*fields)();

    /// What searches have learnt of this type: for each class that they looked for, by its search id, how far into a
    /// component of this type that class begins, or kNotOne. The casts are made once, not in every search.
    mutable std::vector<std::int32_t> offsets;
    static constexpr std::int32_t kNotOne = INT32_MIN;
    static constexpr std::int32_t kUnlearnt = INT32_MIN + 1;

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type{TypeName(typeid(T)), []() -> Component* { return new T(); }, &FieldsOf<T>};
        return type;
    }

    /// Null for a name that nobody registered.
    static const ComponentType* Find(std::string_view name);
    static bool Register(const ComponentType& type);
};

}  // namespace Engine

/// Lets templates name a component by its class. One line in the class's .cpp file, inside its namespace.
#define REGISTER_COMPONENT(Class)                           \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::Engine::ComponentType::Register(::Engine::ComponentType::Of<Class>())
