/*
 * Binds a tile to an item that may be null and reports presses through the callback given with it.
 * Init stores both and draws through Refresh, which can also be called alone after the same item
 * has changed. The dimmed state is kept apart from the item, so a new Init does not reset it.
 */
#include "ui/views/equipment/EquipmentSlot.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "framework/scene/ComponentExtension.h"
#include "framework/scene/ImageExtension.h"
#include "localization/LocalizationCommon.h"
#include "ui/styles/UIRarityVariant.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(EquipmentSlot);

void EquipmentSlot::Describe(Fields<EquipmentSlot>& fields) {
    fields.Add("m_RarityVariant", &EquipmentSlot::m_RarityVariant);
    fields.Add("m_ImgIcon", &EquipmentSlot::m_ImgIcon);
    fields.Add("m_TxtDetail", &EquipmentSlot::m_TxtDetail);
    fields.Add("m_BtnSelect", &EquipmentSlot::m_BtnSelect);
    fields.Add("m_EquippedMark", &EquipmentSlot::m_EquippedMark);
    fields.Add("m_MaxBgSize", &EquipmentSlot::m_MaxBgSize);
    fields.Add("m_Buzzed", &EquipmentSlot::m_Buzzed);
    fields.Add("m_Slot", &EquipmentSlot::m_Slot);
}

void EquipmentSlot::OnValidate() {
    // The variant has to be found first, because the icon is searched for beneath it.
    if (!m_RarityVariant) m_RarityVariant = Owner().GetComponentInChildren<UIRarityVariant>();
    if (!m_ImgIcon)
        m_ImgIcon = ComponentExtension::FindComponentInChildrenWithIndex<Image>(m_RarityVariant->Owner(), 1);
    if (!m_TxtDetail) m_TxtDetail = Owner().GetComponentInChildren<Label>();
    if (!m_BtnSelect) m_BtnSelect = Owner().GetComponentInChildren<JustButton>();
    if (!m_EquippedMark) m_EquippedMark = ComponentExtension::FindChildObject(Owner(), "Equipped", true);
    if (!m_Buzzed) m_Buzzed = ComponentExtension::FindChildObject(Owner(), "Buzz", true);
    // A zero size counts as unset and takes the tile's own size.
    if (m_MaxBgSize == Vec2()) m_MaxBgSize = GetComponent<RectTransform>()->Size();
}

void EquipmentSlot::OnStart() {
    if (m_BtnSelect) m_BtnSelect->onClick.Add(this, &EquipmentSlot::BtnSelect_Pressed);
}

void EquipmentSlot::Init(Shared<EquipmentItemData> item, Action<EquipmentSlot&> onSelected) {
    m_Data = std::move(item);
    m_OnSelected = std::move(onSelected);
    Refresh();
}

void EquipmentSlot::Refresh() {
    m_ImgIcon->Owner().SetActive(m_Data != nullptr);
    m_TxtDetail->Owner().SetActive(m_Data != nullptr);
    if (m_EquippedMark) m_EquippedMark->SetActive(m_Data && m_Data->IsEquipped());
    // An empty tile stops here with its icon and detail already off, as everything below reads the
    // item.
    if (!m_Data) return;

    m_ImgIcon->SetSprite(m_Data->GetIcon());
    // The icon is given nine tenths of the box, so a box of 100 by 80 allows 90 by 72.
    ComponentExtension::SetNativeSize(m_ImgIcon, m_MaxBgSize * 0.9f);
    m_TxtDetail->SetText(LocalizationCommon::Get(LocalizationCommon::LV_X, m_Data->l));
    m_RarityVariant->SetRarity(m_Data->r);
}

void EquipmentSlot::Dim(bool dim) {
    // The exchange stores the new state and returns the old one, so a repeated call changes
    // nothing.
    if (std::exchange(m_Hide, dim) == dim) return;
    m_ImgIcon->SetAlpha(dim ? 0.5f : 1);
    if (m_BtnSelect) m_BtnSelect->SetEnabled(!dim);
}

void EquipmentSlot::BtnSelect_Pressed() {
    // An empty tile ignores the press, so the callback can count on Data() being set.
    if (m_Data) m_OnSelected(*this);
}

}  // namespace BW::UI
