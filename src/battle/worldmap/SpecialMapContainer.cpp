/*
 * Gives a raised column field the unlock and highlight behaviour of a plot, and supplies its area
 * material from the plot's theme. Unlock should come before Highlight, which reads the remembered
 * state.
 */
#include "battle/worldmap/SpecialMapContainer.h"

#include "battle/scenery/ThemeSetting.h"

namespace BW {

REGISTER_COMPONENT(SpecialMapContainer);

void SpecialMapContainer::Describe(Fields<SpecialMapContainer>& fields) {
    fields.Base<RaisedColumnField>();
    fields.Add("m_Theme", &SpecialMapContainer::m_Theme);
    fields.Add("m_BoundaryMat", &SpecialMapContainer::m_BoundaryMat);
    fields.Add("m_Light", &SpecialMapContainer::m_Light);
    fields.Add("m_IgnoreLightLayer", &SpecialMapContainer::m_IgnoreLightLayer);
}

Asset<Material> SpecialMapContainer::AreaMaterial() const {
    return ThemeSetting::Instance().GetMapTheme(m_Theme);
}

void SpecialMapContainer::Unlock(bool unlocked) {
    m_Unlocked = unlocked;
    if (m_Light) m_Light->SetActive(unlocked);
}

void SpecialMapContainer::Highlight(bool highlighted) {
    if (highlighted) ThemeSetting::SetCurTheme(m_Theme);
    if (m_Light) m_Light->SetActive(highlighted);
    // The area leaves the ignore layer only when it is both unlocked and in focus; the lamp
    // follows the focus alone.
    if (m_CombinedMeshArea) m_CombinedMeshArea->SetLayer(m_Unlocked && highlighted ? 0 : m_IgnoreLightLayer);
}

}  // namespace BW
