#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// The base of an interface that a component of a higher layer supplies to the fight. While there is none, the
/// interface's own default bodies answer.
template <class Interface>
class Supplied {
public:
    virtual ~Supplied() = default;

    /// For use on the spot, never to keep.
    static Interface& Current() {
        Slot& slot = PerRun<Slot>();
        return slot.component ? *slot.supplier : slot.absent;
    }

    /// For the supplier's OnCreate. It lapses when the component is destroyed.
    template <class T>
    static void Supply(T& component) {
        PerRun<Slot>().component = component;
        PerRun<Slot>().supplier = &component;
    }

private:
    struct Slot {
        Ref<Component> component;
        Interface* supplier = nullptr;
        Interface absent;
    };
};

}  // namespace BW::GamePlay
