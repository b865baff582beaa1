#pragma once

#include "engine/canvas/input/PointerHandlers.h"
#include "framework/Namespaces.h"

namespace Orvik::Components {

class HoledLayerMask;

/// Sits on the control that a focus mask lights, and takes every drag that begins on it: only the lit control can be
/// touched, so a drag from it moves no list or page beneath, while a tap still presses it. It is on only while the
/// mask that put it there lights its object.
class HoleGrip final : public Component, public DragHandler {
public:
    /// On for that mask; off with none.
    void HoldFor(Ref<HoledLayerMask> mask);

private:
    /// A copy of a lit control comes without the mask, and so stays off.
    void OnCreate() override;

    Ref<HoledLayerMask> m_Mask;
};

}  // namespace Orvik::Components
