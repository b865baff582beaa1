#pragma once

#include "engine/animation/Tween.h"
#include "framework/Namespaces.h"

namespace Engine {
class Light;
}

namespace BW::GamePlay {

/// A spot light whose cone opens to its full width.
class ADConeController : public Component {
public:
    static void Describe(Fields<ADConeController>& fields);

    static Ref<ADConeController> Instance();

    /// Opens from that angle, in degrees, as fast as from closed it would open in `m_Duration`.
    void Open(float from);

private:
    void OnValidate() override;

    Ref<Light> m_SpotLight;
    /// Degrees.
    float m_MaxRadius = 60;
    /// Seconds from closed to open.
    float m_Duration = 1;
    Tween m_Opening;
};

}  // namespace BW::GamePlay
