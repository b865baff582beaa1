/*
 * Shows one currency's icon, scaled to its plate, beside the amount held. Init does all the work
 * and reads the amount once, so a later change of the balance shows only after another Init.
 */
#include "ui/views/items/MaterialView.h"

#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/settings/AssetsCollection.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/core/Strings.h"
#include "framework/scene/ImageExtension.h"

namespace BW::UI {

REGISTER_COMPONENT(MaterialView);

void MaterialView::Describe(Fields<MaterialView>& fields) {
    fields.Add("m_Id", &MaterialView::m_Id);
    fields.Add("m_ImgBg", &MaterialView::m_ImgBg);
    fields.Add("m_ImgIcon", &MaterialView::m_ImgIcon);
    fields.Add("m_TxtValue", &MaterialView::m_TxtValue);
}

void MaterialView::Init(int currencyId) {
    m_Id = currencyId;
    // The plate's size at this moment bounds the icon, so the plate should have its final size
    // before Init. A plate of 100 by 100 passes 90 by 90 on to SetNativeSize.
    m_MaxBgSize = m_ImgBg->Rect().Size();
    m_ImgIcon->SetSprite(AssetsCollection::Instance().GetCurrencyIcon(m_Id));
    ComponentExtension::SetNativeSize(m_ImgIcon, m_MaxBgSize * 0.9f);
    m_TxtValue->SetText(ToText(GameData::Instance()->CurrenciesGroup().Value(m_Id)));
}

}  // namespace BW::UI
