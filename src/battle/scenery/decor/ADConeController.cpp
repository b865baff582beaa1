/*
 * Widens a spot light's cone with a tween, from a given angle to the maximum. Validation finds the
 * light among the children if none is set, and leaves it fully open until Open is called.
 */
#include "battle/scenery/decor/ADConeController.h"

#include "engine/render/Light.h"
#include "engine/scene/Singleton.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ADConeController);

void ADConeController::Describe(Fields<ADConeController>& fields) {
    fields.Add("m_SpotLight", &ADConeController::m_SpotLight);
    fields.Add("m_MaxRadius", &ADConeController::m_MaxRadius);
    fields.Add("m_Duration", &ADConeController::m_Duration);
}

Ref<ADConeController> ADConeController::Instance() {
    return Singleton<ADConeController>::GetOrFind();
}

void ADConeController::OnValidate() {
    if (!m_SpotLight) m_SpotLight = Owner().GetComponentInChildren<Light>();
    if (m_SpotLight) m_SpotLight->SetSpotAngle(m_MaxRadius);
}

void ADConeController::Open(float from) {
    // An opening still under way would otherwise go on writing the angle alongside the new one.
    m_Opening.Kill();
    m_SpotLight->SetSpotAngle(from);
    // Keeps the speed constant: from 15 of 60 degrees, a duration of 1 shrinks to 0.75 seconds. At
    // 60 or more nothing is left to open, and the angle is set at once.
    const float duration = m_Duration * (1 - from / m_MaxRadius);
    if (duration <= 0) return m_SpotLight->SetSpotAngle(m_MaxRadius);

    const Ref<Light> light = m_SpotLight;
    m_Opening = Tweens::Value(this, from, m_MaxRadius, duration, [light](float angle) { light->SetSpotAngle(angle); });
}

}  // namespace BW::GamePlay
