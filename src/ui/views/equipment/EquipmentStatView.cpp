/*
 * Labels a stat row and hands its four numbers to the progress bar, which does the drawing and the
 * animation.
 */
#include "ui/views/equipment/EquipmentStatView.h"

#include "data/settings/AssetsCollection.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/math/MathHelper.h"
#include "ui/views/equipment/UpgradeProgressBar.h"

namespace BW::UI {

REGISTER_COMPONENT(EquipmentStatView);

void EquipmentStatView::Describe(Fields<EquipmentStatView>& fields) {
    fields.Add("m_ImgIcon", &EquipmentStatView::m_ImgIcon);
    fields.Add("m_TxtName", &EquipmentStatView::m_TxtName);
    fields.Add("m_StatProgressBar", &EquipmentStatView::m_StatProgressBar);
}

void EquipmentStatView::Init(int mod, const std::string& name, float max, float value, float ceilValue,
                             float nextValue) {
    // Rounding comes before the bar compares value with ceiling. At two decimals 3.001 and 3.004
    // both become 3, so the bar treats the stat as being at its ceiling and leaves the ceiling out
    // of its text.
    const auto rounded = [](float number) { return MathHelper::Round(number, 2); };
    Owner().SetName(name);
    m_TxtName->SetText(name);
    m_ImgIcon->SetSprite(AssetsCollection::Instance().iconMods.GetAsset(mod - 1));
    m_StatProgressBar->Set(rounded(max), rounded(value), rounded(ceilValue), rounded(nextValue));
}

}  // namespace BW::UI
