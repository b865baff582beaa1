/*
 * Shows one perk of a weapon and lets the player swap it for another. Init takes the item and the
 * perk, redraws the icon, texts and stat lines from the perk, and sizes the box to the number of
 * mods. A press on the reroll button asks the item for a new perk and hands it back to Init, so
 * the first showing and each reroll share one drawing path. Init has to run before a press,
 * because the handler works on the stored item and perk.
 */
#include "screens/home/equipment/PopupPerk.h"

#include "data/economy/LogicAPI.h"
#include "data/stats/ModDefinition.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/scene/ItemLists.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "ui/views/items/CostView.h"
#include "ui/widgets/ImageWithText.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupPerk);

void PopupPerk::Describe(Fields<PopupPerk>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_MainBox", &PopupPerk::m_MainBox);
    fields.Add("m_ImgIcon", &PopupPerk::m_ImgIcon);
    fields.Add("m_TxtName", &PopupPerk::m_TxtName);
    fields.Add("m_TxtGroup", &PopupPerk::m_TxtGroup);
    fields.Add("m_TxtDescription", &PopupPerk::m_TxtDescription);
    fields.Add("m_BtnReroll", &PopupPerk::m_BtnReroll);
    fields.Add("m_CostView", &PopupPerk::m_CostView);
    fields.Add("m_ModViews", &PopupPerk::m_ModViews);
}

void PopupPerk::OnStart() {
    m_BtnReroll->onClick.Add(this, &PopupPerk::BtnReroll_Pressed);
}

void PopupPerk::Init(Shared<EquipmentItemData> pEquipmentData, Shared<WeaponPerkDefinition> pPerkDef) {
    // Both arguments are taken by value, so the reroll handler can pass m_EquipmentData itself:
    // what is moved here is a copy.
    m_EquipmentData = std::move(pEquipmentData);
    m_Definition = std::move(pPerkDef);
    m_ImgIcon->SetSprite(m_Definition->GetIcon());
    m_TxtName->SetText(m_Definition->name);
    m_TxtDescription->SetText(m_Definition->description);
    m_TxtGroup->SetText(DataCollection::PERK_GROUP_NAME.ValueOr(m_Definition->group, ""));

    // Lines left from the previous perk are released first, or a reroll would add the new ones
    // below them.
    ComponentExtension::Free(m_ModViews);
    const List<Mod> mods = m_Definition->GetMods();
    for (const Mod& mod : mods) {
        const Shared<ModDefinition> definition = DataCollection::Instance().GetMod(mod.id);
        if (!definition) continue;
        const Ref<ImageWithTextTMP> line = ComponentExtension::Obtain(m_ModViews, m_ModViews[0]->Owner().Parent());
        line->SetSprite(definition->GetIcon());
        line->SetText(definition->GetDescription(mod.values));
        line->Owner().SetActive(true);
    }
    FitBoxToLines(mods.Count());

    m_CostView->Init(IDs::CURRENCY_G_COIN, LogicAPI::GetRerollPerkCost());
}

// Picks the height by line count, so 3 lines take kHeights[2], which is 950. A count of 0 or above
// 4 has no entry, and the box keeps its present height.
void PopupPerk::FitBoxToLines(int lines) {
    static constexpr std::array kHeights{HEIGHT_1, HEIGHT_2, HEIGHT_3, HEIGHT_4};
    if (lines < 1 || lines > static_cast<int>(kHeights.size())) return;
    m_MainBox->SetSize(kAxisY, static_cast<float>(kHeights[lines - 1]));
}

void PopupPerk::BtnReroll_Pressed() {
    // An empty result is treated as a refused reroll: the popup keeps its current perk and shows a
    // toast.
    if (const Shared<WeaponPerkDefinition> perk = m_EquipmentData->RerollPerk(m_Definition)) {
        Init(m_EquipmentData, perk);
        return;
    }
    ProgressionCalls::Get().showToast(LocalizationCommon::Get(LocalizationCommon::CANT_AFFORD_REROLL));
}

}  // namespace BW::UI
