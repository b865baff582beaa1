#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

/// Reports a finger that lifts over it.
class Button : public Control {
public:
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

}  // namespace Engine
