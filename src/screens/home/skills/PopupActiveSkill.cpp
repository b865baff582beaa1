/*
 * Fills the level-up panel of one active skill and handles the press that buys a level. Init
 * writes the whole panel from the data, and BtnUpgrade_Pressed calls it again after each
 * successful upgrade, so the panel moves on to the next level while open. A failed upgrade leaves
 * the panel as it was and shows a toast.
 */
#include "screens/home/skills/PopupActiveSkill.h"

#include "data/definitions/DataCollection.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "localization/LocalizationCommon.h"
#include "ui/effects/HighlightVFX.h"
#include "ui/popups/HomeCalls.h"
#include "ui/views/items/CostView.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PopupActiveSkill);

namespace {

/// How long the icon glows after a level-up, in seconds.
constexpr float kGlowSeconds = 1;

}  // namespace

void PopupActiveSkill::Describe(Fields<PopupActiveSkill>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_ImgIcon", &PopupActiveSkill::m_ImgIcon);
    fields.Add("m_IconVFX", &PopupActiveSkill::m_IconVFX);
    fields.Add("m_TxtGroup", &PopupActiveSkill::m_TxtGroup);
    fields.Add("m_ImgGroupIcon", &PopupActiveSkill::m_ImgGroupIcon);
    fields.Add("m_TxtName", &PopupActiveSkill::m_TxtName);
    fields.Add("m_TxtLevel", &PopupActiveSkill::m_TxtLevel);
    fields.Add("m_TxtDescription", &PopupActiveSkill::m_TxtDescription);
    fields.Add("m_UpgradeCostView", &PopupActiveSkill::m_UpgradeCostView);
    fields.Add("m_BtnUpgrade", &PopupActiveSkill::m_BtnUpgrade);
    fields.Add("m_SptASAttack", &PopupActiveSkill::m_SptASAttack);
    fields.Add("m_SptASDefense", &PopupActiveSkill::m_SptASDefense);
    fields.Add("m_SptASControl", &PopupActiveSkill::m_SptASControl);
    fields.Add("m_TxtCooldown", &PopupActiveSkill::m_TxtCooldown);
    fields.Add("m_TxtStack", &PopupActiveSkill::m_TxtStack);
}

void PopupActiveSkill::OnStart() {
    m_BtnUpgrade->onClick.Add(this, &PopupActiveSkill::BtnUpgrade_Pressed);
}

// The data must not be null. Since Init also serves as the redraw, whatever depends on the level
// has to be set for both outcomes, below the top level and at it.
void PopupActiveSkill::Init(Ref<ActiveSkillData> pData) {
    m_Data = std::move(pData);
    const ActiveSkillDefinition& definition = *m_Data->Definition();
    m_ImgIcon->SetSprite(m_Data->GetIcon());
    m_TxtGroup->SetText(DataCollection::AS_TYPE_NAME.ValueOr(definition.type, ""));
    m_TxtName->SetText(definition.GetLocalizedName());
    m_TxtLevel->SetText(LocalizationCommon::Get(LocalizationCommon::LV_X, m_Data->Level()));
    m_TxtDescription->SetText(m_Data->GetDescription());
    m_TxtCooldown->SetText(ToText(definition.chargeTime));
    m_TxtStack->SetText(ToText(definition.stack));

    // At the top level the price is hidden, the button's label says so and the button is disabled;
    // below it all three are put back.
    const bool maxed = m_Data->Maxed();
    m_UpgradeCostView->Owner().SetActive(!maxed);
    m_BtnUpgrade->LabelTMP()->SetText(
        LocalizationCommon::Get(maxed ? LocalizationCommon::MAX_LEVEL : LocalizationCommon::LEVEL_UP_BUTTON));
    m_BtnUpgrade->SetEnable(!maxed);
    // The price is asked for only while there is a next level, so UpgradeCost() has a meaning only
    // below the top one.
    if (!maxed) {
        m_UpgradeCost = m_Data->GetUpgradeCost();
        m_UpgradeCostView->Init(IDs::CURRENCY_V_COIN, m_UpgradeCost);
    }

    // An unlisted type leaves the group icon unchanged, while its group text above becomes empty.
    switch (definition.type) {
        case IDs::AS_SUPPORT: m_ImgGroupIcon->SetSprite(m_SptASControl); break;
        case IDs::AS_DEFENSE: m_ImgGroupIcon->SetSprite(m_SptASDefense); break;
        case IDs::AS_ATACK: m_ImgGroupIcon->SetSprite(m_SptASAttack); break;
        default: break;
    }
}

void PopupActiveSkill::BtnUpgrade_Pressed() {
    if (!m_Data->Upgrade()) {
        HomeCalls::Get().showWarningToast(LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_RES));
        return;
    }
    Init(m_Data);
    // The glow comes after the redraw and only on success. The effect is optional, hence the test.
    if (m_IconVFX) m_IconVFX->PlayGlowVFX(kGlowSeconds);
}

}  // namespace BW::UI
