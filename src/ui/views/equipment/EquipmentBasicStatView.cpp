/*
 * Fills a stat row from plain values in one call and keeps none of them.
 */
#include "ui/views/equipment/EquipmentBasicStatView.h"

#include "data/settings/AssetsCollection.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"

namespace BW::UI {

REGISTER_COMPONENT(EquipmentBasicStatView);

void EquipmentBasicStatView::Describe(Fields<EquipmentBasicStatView>& fields) {
    fields.Add("m_ImgIcon", &EquipmentBasicStatView::m_ImgIcon);
    fields.Add("m_TxtName", &EquipmentBasicStatView::m_TxtName);
    fields.Add("m_TxtValue", &EquipmentBasicStatView::m_TxtValue);
}

void EquipmentBasicStatView::Init(int mod, const std::string& name, float value, float nextValue) {
    // Equal values keep this pattern, so nextValue is passed to Format but not printed. With 10
    // and 12 the text is 10, then ↑12 on a second line.
    const char* pattern = "{0}";
    if (value < nextValue) pattern = "{0}\n<color=green>↑{1}</color>";
    if (value > nextValue) pattern = "{0}\n<color=green>↓{1}</color>";

    Owner().SetName(name);
    m_TxtName->SetText(name);
    // Mods count from 1 and the icons from 0, so mod 1 takes asset 0.
    m_ImgIcon->SetSprite(AssetsCollection::Instance().iconMods.GetAsset(mod - 1));
    m_TxtValue->SetText(Format(pattern, value, nextValue));
}

}  // namespace BW::UI
