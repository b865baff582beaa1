#pragma once

#include "engine/canvas/controls/ToggleGroup.h"
#include "framework/Namespaces.h"

namespace Orvik::Components {

/// A toggle group that slides a highlight behind the tab that is on. The highlight shares the tabs' anchors.
class CustomToggleGroup final : public ToggleGroup {
public:
    static void Describe(Fields<CustomToggleGroup>& fields);

    void SetTarget(Ref<RectTransform> target, float tweenDuration);

    Ref<RectTransform> dynamicBackground;
};

}  // namespace Orvik::Components
