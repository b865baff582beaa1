#pragma once

#include "engine/canvas/input/PointerHandlers.h"
#include "framework/Namespaces.h"

namespace Orvik::Components {

class HoledLayerMask;

/// Sits on the control that a focus mask lights, and takes every drag that begins in the hole: only the lit control
/// can be touched, so a drag from it moves no list or page beneath, while a tap still presses it. A clear child
/// behind the control's own children catches the touches on its bare parts, which would otherwise fall through to
/// whatever lies under it. It is on only while the mask that put it there lights its object.
class HoleGrip final : public Component, public DragHandler {
public:
    /// On for that mask; off with none.
    void HoldFor(Ref<HoledLayerMask> mask);

private:
    /// A copy of a lit control comes without the mask, and so stays off.
    void OnCreate() override;

    Ref<SceneObject> Catcher();

    Ref<HoledLayerMask> m_Mask;
    Ref<SceneObject> m_Catcher;
};

}  // namespace Orvik::Components
