/*
 * Colours a light to match a map theme; SmallMapContainer calls SetTheme at the end of BuildArea.
 * Unless a light is given, OnValidate takes the one on the same object.
 */
#include "battle/worldmap/WorldMapLight.h"

#include "battle/scenery/ThemeSetting.h"
#include "engine/render/Light.h"

namespace BW {

REGISTER_COMPONENT(WorldMapLight);

void WorldMapLight::Describe(Fields<WorldMapLight>& fields) {
    fields.Add("m_Theme", &WorldMapLight::m_Theme);
    fields.Add("m_Light", &WorldMapLight::m_Light);
}

void WorldMapLight::OnValidate() {
    if (!m_Light) m_Light = Owner().GetComponent<Light>();
}

void WorldMapLight::SetTheme(MapTheme theme) {
    m_Theme = theme;
    if (m_Light) m_Light->SetColor(ThemeSetting::Instance().GetLightningColor(theme));
}

}  // namespace BW
