/*
 * Shows a currency's icon and makes it a button when a callback is given. Init should come before
 * OnStart, which hands the callback of that moment to the button. Hide switches off the icon
 * alone, and another Init brings it back.
 */
#include "ui/views/items/CurrencyInvSelect.h"

#include "data/settings/AssetsCollection.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/scene/ImageExtension.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(CurrencyInvSelect);

void CurrencyInvSelect::Describe(Fields<CurrencyInvSelect>& fields) {
    fields.Add("m_Currency", &CurrencyInvSelect::m_Currency);
    fields.Add("m_ImgIcon", &CurrencyInvSelect::m_ImgIcon);
    fields.Add("m_FixedIconSize", &CurrencyInvSelect::m_FixedIconSize);
    fields.Add("m_BtnSelect", &CurrencyInvSelect::m_BtnSelect);
}

void CurrencyInvSelect::OnValidate() {
    if (!m_ImgIcon) m_ImgIcon = Owner().GetComponentInChildren<Image>();
    if (!m_BtnSelect) m_BtnSelect = Owner().GetComponentInChildren<JustButton>();
    // The lookup above has to come first, as ShowIcon uses the image without a check.
    ShowIcon();
}

void CurrencyInvSelect::OnStart() {
    if (m_BtnSelect) m_BtnSelect->onClick.Add(m_ButtonCallback);
}

void CurrencyInvSelect::Init(int currencyId, Action<> callback) {
    m_Currency = static_cast<IDs::Currency>(currencyId);
    m_ButtonCallback = std::move(callback);
    // An empty callback disables the button, so it takes no presses.
    if (m_BtnSelect) m_BtnSelect->SetEnabled(static_cast<bool>(m_ButtonCallback));
    ShowIcon();
    // Derived views read this flag to tell whether a currency has been chosen yet.
    m_Initialized = true;
}

void CurrencyInvSelect::ShowIcon() {
    m_ImgIcon->Owner().SetActive(true);
    m_ImgIcon->SetSprite(AssetsCollection::Instance().GetCurrencyIcon(m_Currency));
    if (m_FixedIconSize != Vec2()) ComponentExtension::Sketch(m_ImgIcon, m_FixedIconSize);
}

void CurrencyInvSelect::Hide() {
    m_ImgIcon->Owner().SetActive(false);
}

}  // namespace BW::UI
