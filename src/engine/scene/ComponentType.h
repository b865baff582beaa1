#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Fields.h"

namespace Engine {

class Collider;
class Component;
struct Collision;

/// What the engine needs to make, load and clone one class of component.
struct ComponentType {
    std::string name;
    Component* (*create)();
    const FieldList& (*fields)();

    /// Whether the class overrides OnTriggerEnter or OnCollisionEnter. Physics tells no other component of a touch.
    bool hearsTouches = true;

    /// Whether it overrides OnPlacementChanged, which no other component is told of.
    bool watchesPlacement = true;

    /// What searches have learnt of this type: for each class that they looked for, by its search id, how far into a
    /// component of this type that class begins, or kNotOne. The casts are made once, not in every search.
    mutable std::vector<std::int32_t> offsets;
    static constexpr std::int32_t kNotOne = INT32_MIN;
    static constexpr std::int32_t kUnlearnt = INT32_MIN + 1;

    template <class T>
    static const ComponentType& Of() {
        static const ComponentType type{TypeName(typeid(T)), []() -> Component* { return new T(); }, &FieldsOf<T>,
                                        HearsTouches<T>(), WatchesPlacement<T>()};
        return type;
    }

    /// Null for a name that nobody registered.
    static const ComponentType* Find(std::string_view name);
    static bool Register(const ComponentType& type);

private:
    // A hook that the class leaves alone is still Component's own, which a friend of Component can name; an
    // override, or one that the class keeps to itself, is not.

    template <class T>
    static constexpr bool HearsTouches() {
        constexpr bool keepsTrigger =
            requires { requires std::is_same_v<decltype(&T::OnTriggerEnter), void (Component::*)(Collider&)>; };
        constexpr bool keepsCollision = requires {
            requires std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>;
        };
        return !keepsTrigger || !keepsCollision;
    }

    template <class T>
    static constexpr bool WatchesPlacement() {
        return !requires { requires std::is_same_v<decltype(&T::OnPlacementChanged), void (Component::*)()>; };
    }
};

}  // namespace Engine

/// Lets templates name a component by its class. One line in the class's .cpp file, inside its namespace.
#define REGISTER_COMPONENT(Class)                           \
    [[maybe_unused]] static const bool kRegistered##Class = \
        ::Engine::ComponentType::Register(::Engine::ComponentType::Of<Class>())
