#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class RectTransform;
}

namespace Orvik::Components {

/// Names the container that draggable items live in while they are dragged.
class UIDragController final : public Component {
public:
    static void Describe(Fields<UIDragController>& fields);

    Ref<RectTransform> dragContainer;
};

}  // namespace Orvik::Components
