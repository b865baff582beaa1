/*
 * Chooses the look of an advert button each time it is enabled, with the badge that VipIcon finds
 * for its tier. A tier gained while the button is showing takes effect at the next OnEnable.
 */
#include "ui/adverts/VipButton.h"

#include "data/settings/AssetsCollection.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/scene/ComponentExtension.h"
#include "ui/adverts/VipIcon.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(VipButton);

void VipButton::Describe(Fields<VipButton>& fields) {
    fields.Add("vip", &VipButton::vip);
    fields.Add("m_ImgButton", &VipButton::m_ImgButton);
    fields.Add("m_ImgAdsIcon", &VipButton::m_ImgAdsIcon);
}

void VipButton::OnValidate() {
    // The first image found is taken as the button's face and the second as its icon. References
    // already set are kept.
    if (!m_ImgButton) m_ImgButton = ComponentExtension::FindComponentInChildrenWithIndex<Image>(Owner(), 0);
    if (!m_ImgAdsIcon) m_ImgAdsIcon = ComponentExtension::FindComponentInChildrenWithIndex<Image>(Owner(), 1);
}

void VipButton::OnEnable() {
    const Asset<Sprite> badge = VipIcon::BadgeFor(vip);
    // BadgeFor takes 0 as either tier, but here 0 leaves the button as it is.
    if (!badge || vip == 0) return;
    if (m_ImgAdsIcon) m_ImgAdsIcon->SetSprite(badge);

    // The face brings its own colour.
    const Asset<Sprite> face = AssetsCollection::Instance().iconCommon.GetAsset("Btn_MainButton_Yellow");
    m_ImgButton->SetSprite(face);
    m_ImgButton->SetColor(Color::White());
    if (const Ref<JustButton> button = m_ImgButton->GetComponent<JustButton>()) button->SetActiveSprite(face);
}

}  // namespace BW::UI
