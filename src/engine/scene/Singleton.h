#pragma once

#include "engine/scene/Scenes.h"

namespace Engine {

/// Remembers the one live component of a class, which reads as absent again once it is destroyed.
template <class T>
class Singleton {
public:
    static Ref<T> Get() { return Slot(); }

    /// Also searches the loaded scenes, for callers that may run before the component's creation hook.
    static Ref<T> GetOrFind() {
        if (!Slot()) Slot() = Scenes::Find<T>();
        return Slot();
    }

    /// For OnCreate. A second copy has its whole object destroyed, and is answered false.
    static bool Claim(T& component) {
        if (!Slot()) Slot() = component;
        if (Slot() != &component) component.Owner().Destroy();
        return Slot() == &component;
    }

    static void Set(Ref<T> component) { Slot() = component; }

private:
    static Ref<T>& Slot() { return PerRun<Singleton>().m_Instance; }

    Ref<T> m_Instance;
};

}  // namespace Engine
