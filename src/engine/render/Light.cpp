/*
 * Registers the light component, names its fields and keeps the roster in step with which lights
 * are enabled. A light that is disabled and enabled again joins at the end.
 */
#include "engine/render/Light.h"

#include "engine/render/Roster.h"

namespace Engine {

REGISTER_COMPONENT(Light);

void Light::Describe(Fields<Light>& fields) {
    fields.Add("kind", &Light::m_Kind);
    fields.Add("color", &Light::m_Color);
    fields.Add("intensity", &Light::m_Intensity);
    fields.Add("range", &Light::m_Range);
    fields.Add("spotAngle", &Light::m_SpotAngle);
    fields.Add("cullingMask", &Light::m_CullingMask);
    fields.Add("castShadows", &Light::m_CastsShadows);
}

void Light::OnEnable() {
    Roster<Light>().push_back(this);
}

void Light::OnDisable() {
    Roster<Light>().Remove(this);
}

}  // namespace Engine
