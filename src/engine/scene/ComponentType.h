#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace Engine {

class Component;

/// What the engine needs to make, load and clone one class of component.
struct ComponentType {
    std::string name;
    Component* (*create)();
    const FieldList& (*fields)();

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
