/*
 * Draws one card of the skill list and turns its buttons into calls on the skill data. Init stores
 * the data and picks the locked or the unlocked look by level. A successful unlock and the skill
 * events with this card's id both lead back to Init, so a redraw starts from the data and not from
 * what the card showed before. A currency change takes a shorter path and updates the upgrade
 * notice alone. Skill and currency events reach the card between OnEnable and OnDisable.
 */
#include "screens/home/skills/ActiveSkillView.h"

#include "data/definitions/DataCollection.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/events/EventDispatcher.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/equipment/ProgressionCalls.h"
#include "ui/popups/HomeCalls.h"
#include "ui/widgets/SimpleButton.h"

namespace BW::UI {

REGISTER_COMPONENT(ActiveSkillView);

namespace {

// Both tints are parsed while the program's globals are initialised, and value() needs a
// successful parse, so the literals must stay well formed.
const Color kLockedTint = Color::Parse("#8C8C8C").value();
const Color kEquippedTypeTint = Color::Parse("#4EFEFE").value();

/// The bubble that names a skill's type, in canvas units.
constexpr float kTypeBubbleLetterWidth = 30;
constexpr float kTypeBubbleHeight = 120;

}  // namespace

void ActiveSkillView::Describe(Fields<ActiveSkillView>& fields) {
    fields.Add("m_ImgIcon", &ActiveSkillView::m_ImgIcon);
    fields.Add("m_SptIconLock", &ActiveSkillView::m_SptIconLock);
    fields.Add("m_TxtName", &ActiveSkillView::m_TxtName);
    fields.Add("m_TxtLevel", &ActiveSkillView::m_TxtLevel);
    fields.Add("m_BtnEquip", &ActiveSkillView::m_BtnEquip);
    fields.Add("m_BtnUnequip", &ActiveSkillView::m_BtnUnequip);
    fields.Add("m_BtnUpgrade", &ActiveSkillView::m_BtnUpgrade);
    fields.Add("m_BtnType", &ActiveSkillView::m_BtnType);
    fields.Add("m_ImgType", &ActiveSkillView::m_ImgType);
    fields.Add("m_SptActtackType", &ActiveSkillView::m_SptActtackType);
    fields.Add("m_SptDefenseType", &ActiveSkillView::m_SptDefenseType);
    fields.Add("m_SptControlType", &ActiveSkillView::m_SptControlType);
    fields.Add("m_Unlocked", &ActiveSkillView::m_Unlocked);
    fields.Add("m_Locked", &ActiveSkillView::m_Locked);
    fields.Add("m_TxtLock", &ActiveSkillView::m_TxtLock);
    fields.Add("m_BtnUnlock", &ActiveSkillView::m_BtnUnlock);
    fields.Add("m_EquippedHighlight", &ActiveSkillView::m_EquippedHighlight);
    fields.Add("m_ImgBg", &ActiveSkillView::m_ImgBg);
    fields.Add("m_UpgradeNotice", &ActiveSkillView::m_UpgradeNotice);
}

// Handlers are added here and not in OnEnable because nothing removes them: adding them at each
// enable would make one press act several times.
void ActiveSkillView::OnStart() {
    m_BtnEquip->onClick.Add(this, &ActiveSkillView::BtnEquip_Pressed);
    m_BtnUnequip->onClick.Add(this, &ActiveSkillView::BtnUnequip_Pressed);
    m_BtnUpgrade->onClick.Add(this, &ActiveSkillView::BtnUpgrade_Pressed);
    m_BtnUnlock->onClick.Add(this, &ActiveSkillView::BtnUnlock_Pressed);
    m_BtnType->onClick.Add(this, &ActiveSkillView::BtnType_Pressed);
}

// Each listener added here has its removal in OnDisable, and a new one needs both. Enabling draws
// nothing by itself, so a change that came while the card was off shows at the next Init.
void ActiveSkillView::OnEnable() {
    EventDispatcher::AddListener<ActiveSkillEquippedEvent>(this, &ActiveSkillView::OnEquipped);
    EventDispatcher::AddListener<ActiveSkillUnequippedEvent>(this, &ActiveSkillView::OnUnequipped);
    EventDispatcher::AddListener<ActiveSkillLevelChangedEvent>(this, &ActiveSkillView::OnLevelChanged);
    EventDispatcher::AddListener<CurrencyChangedEvent>(this, &ActiveSkillView::OnCurrencyChanged);
}

void ActiveSkillView::OnDisable() {
    EventDispatcher::RemoveListener<ActiveSkillEquippedEvent>(this, &ActiveSkillView::OnEquipped);
    EventDispatcher::RemoveListener<ActiveSkillUnequippedEvent>(this, &ActiveSkillView::OnUnequipped);
    EventDispatcher::RemoveListener<ActiveSkillLevelChangedEvent>(this, &ActiveSkillView::OnLevelChanged);
    EventDispatcher::RemoveListener<CurrencyChangedEvent>(this, &ActiveSkillView::OnCurrencyChanged);
}

// The data must not be null, as it is read at once. Taking the reference by value lets the card
// pass its own m_Data back in for a redraw.
void ActiveSkillView::Init(Ref<ActiveSkillData> pSkillData) {
    m_Data = std::move(pSkillData);
    // The type sprite is set ahead of the split below, so both looks get it. A type outside the
    // three cases keeps the sprite that was there.
    switch (m_Data->Definition()->type) {
        case IDs::AS_ATACK: m_ImgType->SetSprite(m_SptActtackType); break;
        case IDs::AS_DEFENSE: m_ImgType->SetSprite(m_SptDefenseType); break;
        case IDs::AS_SUPPORT: m_ImgType->SetSprite(m_SptControlType); break;
        default: break;
    }
    // Level 0 stands for a skill not yet unlocked; from level 1 the card has its full look.
    if (m_Data->Level() <= 0) {
        DrawLocked();
    } else {
        DrawUnlocked();
    }
}

void ActiveSkillView::DrawLocked() {
    m_ImgBg->SetColor(kLockedTint);
    m_TxtLevel->SetText("");
    m_Unlocked->SetActive(false);
    m_Locked->SetActive(true);
    m_ImgIcon->SetSprite(m_SptIconLock);
    m_TxtName->SetText("????");
    if (const Ref<Image> card = GetComponent<Image>()) card->SetColor(kLockedTint);
    // A card can be given other data through Init, so the highlight of an equipped skill has to be
    // cleared here.
    m_EquippedHighlight->SetActive(false);
    // One answer drives both objects, so either the reason for the lock or the unlock button is
    // on, not both.
    const bool unlockable = m_Data->CanUnlock();
    m_TxtLock->Owner().SetActive(!unlockable);
    if (!unlockable) m_TxtLock->SetText(m_Data->GetLockedMessage().value_or(""));
    m_BtnUnlock->Owner().SetActive(unlockable);
    m_UpgradeNotice->SetActive(false);
}

void ActiveSkillView::DrawUnlocked() {
    m_Unlocked->SetActive(true);
    m_Locked->SetActive(false);
    m_ImgBg->SetColor(Color::White());
    m_ImgIcon->SetSprite(m_Data->GetIcon());
    m_TxtName->SetText(m_Data->Definition()->GetLocalizedName());
    // The level goes into either text: a skill at level 5 shows 5 through LVL_X, or through
    // LVL_X_MAX if 5 is its top.
    m_TxtLevel->SetText(LocalizationCommon::Get(
        m_Data->Maxed() ? LocalizationCommon::LVL_X_MAX : LocalizationCommon::LVL_X, m_Data->Level()));
    // Read once, so that the two buttons, the type tint and the highlight agree within one draw.
    const bool equipped = m_Data->IsEquipped();
    m_BtnEquip->Owner().SetActive(!equipped);
    m_BtnUnequip->Owner().SetActive(equipped);
    m_ImgType->SetColor(equipped ? kEquippedTypeTint : Color::White());
    m_EquippedHighlight->SetActive(equipped);
    m_UpgradeNotice->SetActive(m_Data->CanUpgrade());
}

void ActiveSkillView::BtnType_Pressed() {
    const std::string name = DataCollection::AS_TYPE_NAME.ValueOr(m_Data->Definition()->type, "");
    // The width grows with the length of the name: six one-byte letters give 6 * 30 = 180, by 120
    // high. A type missing from the table gives an empty name and a width of 0.
    const Vec2 size{kTypeBubbleLetterWidth * static_cast<float>(name.size()), kTypeBubbleHeight};
    ProgressionCalls::Get().showMessageBubble(m_BtnType->GetComponent<RectTransform>(), name, size);
}

void ActiveSkillView::BtnUpgrade_Pressed() {
    ProgressionCalls::Get().showPopupActiveSkill(m_Data);
}

// Nothing is redrawn here: the buttons swap when the equipped event with this id reaches
// RedrawIfMine. Unequipping works the same way.
void ActiveSkillView::BtnEquip_Pressed() {
    m_Data->Equip();
}

void ActiveSkillView::BtnUnequip_Pressed() {
    m_Data->Unequip();
}

void ActiveSkillView::BtnUnlock_Pressed() {
    // Asked again at the press, since the answer may have changed after the button was drawn.
    if (!m_Data->CanUnlock()) {
        HomeCalls::Get().showWarningToast(m_Data->GetLockedMessage().value_or(""));
        return;
    }
    if (m_Data->Unlock()) Init(m_Data);
}

// Every enabled card hears the events of all skills, so the id picks out its own. The null test
// covers events that come before the first Init.
void ActiveSkillView::RedrawIfMine(int id) {
    if (m_Data && id == m_Data->Id()) Init(m_Data);
}

void ActiveSkillView::OnCurrencyChanged(const CurrencyChangedEvent&) {
    // The level test keeps the notice off on a locked card, as DrawLocked left it.
    if (m_Data) m_UpgradeNotice->SetActive(m_Data->Level() > 0 && m_Data->CanUpgrade());
}

}  // namespace BW::UI
