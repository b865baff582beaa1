/*
 * Draws a perk's icon, or a faded place with a lock when the perk is null.
 */
#include "ui/views/equipment/PerkView.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PerkView);

void PerkView::Describe(Fields<PerkView>& fields) {
    fields.Add("m_CanvasGroup", &PerkView::m_CanvasGroup);
    fields.Add("m_BtnSelect", &PerkView::m_BtnSelect);
    fields.Add("m_ImgBackground", &PerkView::m_ImgBackground);
    fields.Add("m_ImgIcon", &PerkView::m_ImgIcon);
    fields.Add("m_ImgIconLock", &PerkView::m_ImgIconLock);
}

void PerkView::OnStart() {
    // The listener is added once and reads m_OnSelect at the press, so a later Init can replace
    // the callback.
    m_BtnSelect->onClick.Add(this, &PerkView::BtnSelect_Pressed);
}

void PerkView::Init(const Shared<WeaponPerkDefinition>& perk, Action<PerkView&> onSelect) {
    m_OnSelect = std::move(onSelect);
    m_ImgIcon->Owner().SetActive(perk != nullptr);
    if (perk) m_ImgIcon->SetSprite(perk->GetIcon());
    // Only the look changes for a null perk: the button is left alone and still calls back.
    m_CanvasGroup->SetAlpha(perk ? 1 : 0.5f);
    if (m_ImgIconLock) m_ImgIconLock->Owner().SetActive(!perk);
}

}  // namespace BW::UI
