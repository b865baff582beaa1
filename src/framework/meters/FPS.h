#pragma once

#include "framework/meters/FPSCounter.h"

namespace Engine {
class Label;
}

namespace Orvik::Common {

/// Shows the frame rate on the label of its own object.
class FPS : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Label> m_TxtFPS;
    FPSCounter m_FPSCounter;
};

}  // namespace Orvik::Common
