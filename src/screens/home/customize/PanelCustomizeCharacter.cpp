/*
 * Lets the player choose a head, a body and a name, with the character shown by a shared preview
 * renderer. The preview holds the current choice; the panel reads its ids back in CheckUnlock,
 * which sets the texts, the buttons and the unlock flags. BtnUnlock_Pressed and BtnOk_Pressed act
 * on those flags, so CheckUnlock must run after each change of head or body. In free mode the
 * locks are ignored and confirming unlocks the chosen parts. Drags that start on the picture turn
 * the character.
 */
#include "screens/home/customize/PanelCustomizeCharacter.h"

#include "battle/flow/BattleScreens.h"
#include "data/GameData.h"
#include "data/definitions/DataCollection.h"
#include "data/progress/CustomizationGroup.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/core/Strings.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/scene/Screen.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/customize/UICharacterRender.h"
#include "services/players/GameServices.h"
#include "ui/popups/HomeCalls.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(PanelCustomizeCharacter);

namespace {

// A name that can't be parsed gives white instead of failing.
Color PaletteColor(std::string_view name) {
    return Color::Parse(name).value_or(Color::White());
}

// Head 3 of 12 gives "Head", a line break and "3/12". The id is printed as it comes, with nothing
// added.
std::string PartText(std::string_view part, int id, int count) {
    return fmt::format("{}\n{}/{}", part, id, count);
}

// The home callback may be unset and is tested first; the battle screens receive the message in
// either case.
void ShowWarningToast(const std::string& message) {
    if (const auto& toast = HomeCalls::Get().showWarningToast) toast(message);
    BattleScreens::Current().ShowWarningToastMessage(message);
}

}  // namespace

void PanelCustomizeCharacter::Describe(Fields<PanelCustomizeCharacter>& fields) {
    fields.Base<TesselonPanel>();
    fields.Add("m_RawImage", &PanelCustomizeCharacter::m_RawImage);
    fields.Add("m_TxtHead", &PanelCustomizeCharacter::m_TxtHead);
    fields.Add("m_TxtBody", &PanelCustomizeCharacter::m_TxtBody);
    fields.Add("m_BtnNextHead", &PanelCustomizeCharacter::m_BtnNextHead);
    fields.Add("m_BtnPrevHead", &PanelCustomizeCharacter::m_BtnPrevHead);
    fields.Add("m_BtnNextBody", &PanelCustomizeCharacter::m_BtnNextBody);
    fields.Add("m_BtnPrevBody", &PanelCustomizeCharacter::m_BtnPrevBody);
    fields.Add("m_BtnOk", &PanelCustomizeCharacter::m_BtnOk);
    fields.Add("m_BtnRandomName", &PanelCustomizeCharacter::m_BtnRandomName);
    fields.Add("m_RandomBodyParts", &PanelCustomizeCharacter::m_RandomBodyParts);
    fields.Add("m_TxtFieldName", &PanelCustomizeCharacter::m_TxtFieldName);
    fields.Add("m_TxtLock", &PanelCustomizeCharacter::m_TxtLock);
    fields.Add("m_BtnUnlock", &PanelCustomizeCharacter::m_BtnUnlock);
}

Ref<UICharacterRender> PanelCustomizeCharacter::CharacterRender() {
    return UICharacterRender::Instance();
}

void PanelCustomizeCharacter::OnStart() {
    m_BtnNextHead->onClick.Add(this, &PanelCustomizeCharacter::BtnNextHead_Pressed);
    m_BtnPrevHead->onClick.Add(this, &PanelCustomizeCharacter::BtnPrevHead_Pressed);
    m_BtnNextBody->onClick.Add(this, &PanelCustomizeCharacter::BtnNextBody_Pressed);
    m_BtnPrevBody->onClick.Add(this, &PanelCustomizeCharacter::BtnPrevBody_Pressed);
    m_RandomBodyParts->onClick.Add(this, &PanelCustomizeCharacter::BtnRandomBodyParts_Pressed);
    m_BtnRandomName->onClick.Add(this, &PanelCustomizeCharacter::BtnRandomName_Pressed);
    m_BtnUnlock->onClick.Add(this, &PanelCustomizeCharacter::BtnUnlock_Pressed);
    m_BtnOk->onClick.Add(this, &PanelCustomizeCharacter::BtnOk_Pressed);
}

// The preview is drawn as a square, as wide as the screen. A missing preview is tolerated here,
// but the methods below that use it need one.
void PanelCustomizeCharacter::OnEnable() {
    TesselonPanel::OnEnable();
    const Ref<UICharacterRender> preview = CharacterRender();
    if (!preview) return;
    const auto width = static_cast<float>(Screen::Width());
    preview->RenderCharacter(width, width);
    // A new size brings a new texture, so it is bound at every opening.
    m_RawImage->SetTexture(preview->CharacterCamera()->Target());
    preview->Active(true);
}

void PanelCustomizeCharacter::OnDisable() {
    TesselonPanel::OnDisable();
    if (const Ref<UICharacterRender> preview = CharacterRender()) preview->Active(false);
}

// A saved name wins over the user name of the signed-in player. With neither, the field is left as
// it is.
void PanelCustomizeCharacter::Init(bool free) {
    const std::string& saved = GameData::Instance()->CustomizationGroup().PlayerName();
    if (!saved.empty()) {
        m_TxtFieldName->SetText(saved);
    } else if (const UserProfile* user = GameServices::LocalUser()) {
        m_TxtFieldName->SetText(user->userName);
    }
    m_Free = free;
    if (btnBack) btnBack->Owner().SetActive(!free);

    // The root's dark layer closes any popup that is not locked: in free mode the only way out is to confirm.
    Lock(free);
    CheckUnlock();
}

// Must run after the preview's head or body changes, since the buttons act on the flags stored
// here and not on the preview's present state.
void PanelCustomizeCharacter::CheckUnlock() {
    const UICharacterRender& preview = *CharacterRender();
    const int head = preview.HeadId();
    const int body = preview.BodyId();
    m_TxtHead->SetText(PartText("Head", head, preview.HeadCount()));
    m_TxtBody->SetText(PartText("Body", body, preview.BodyCount()));

    // Returns before the unlock flags are touched, so in free mode they say nothing about the
    // shown parts. BtnOk_Pressed therefore doesn't use them there.
    if (m_Free) {
        m_TxtLock->Owner().SetActive(false);
        m_BtnUnlock->Owner().SetActive(false);
        m_TxtHead->SetColor(Color::White());
        m_TxtBody->SetColor(Color::White());
        m_BtnOk->Owner().SetActive(true);
        return;
    }

    const CustomizationGroup& looks = GameData::Instance()->CustomizationGroup();
    m_UnlockedHead = looks.IsUnlockSkin(head);
    m_UnlockedBody = looks.IsUnlockSkin(body);
    // CanUnlock receives these as its second argument and can report a level through them. A level
    // left at 0 means none to reach, which partColor below shows as white.
    int levelHead = 0;
    int levelBody = 0;
    m_CanUnlockHead = looks.CanUnlock(head, levelHead);
    m_CanUnlockBody = looks.CanUnlock(body, levelBody);

    const bool headOutOfReach = !m_UnlockedHead && !m_CanUnlockHead;
    const bool bodyOutOfReach = !m_UnlockedBody && !m_CanUnlockBody;
    m_TxtLock->Owner().SetActive(headOutOfReach || bodyOutOfReach);
    // One text covers both parts, so it names the higher level: with head 3 and body 7 it asks for
    // 7, which satisfies both.
    m_TxtLock->SetText(
        LocalizationCommon::Get(LocalizationCommon::REACH_LEVEL_X_TO_UNLOCK, std::max(levelHead, levelBody)));
    m_TxtLock->SetColor(PaletteColor("red"));

    // Yellow can be unlocked now, red still needs a level, and white has none in the way. The
    // order matters: a part that can be unlocked is yellow whatever its level.
    const auto partColor = [](bool canUnlock, int level) {
        if (canUnlock) return PaletteColor("yellow");
        return level == 0 ? Color::White() : PaletteColor("red");
    };
    m_TxtHead->SetColor(partColor(m_CanUnlockHead, levelHead));
    m_TxtBody->SetColor(partColor(m_CanUnlockBody, levelBody));

    // Unlock is visible while either part is locked but can be pressed only if one is within
    // reach. With the head owned and the body out of reach, it stands disabled and OK is hidden.
    m_BtnUnlock->Owner().SetActive(!m_UnlockedHead || !m_UnlockedBody);
    m_BtnUnlock->SetEnable(m_CanUnlockHead || m_CanUnlockBody);
    m_BtnOk->Owner().SetActive(m_UnlockedHead && m_UnlockedBody);
}

// An empty list gives an empty name, as there is nothing to index.
std::string PanelCustomizeCharacter::GenerateName() {
    const List<std::string>& names = DataCollection::Instance().nicknames;
    if (names.empty()) return {};
    return names[Random::Range(0, names.Count())];
}

void PanelCustomizeCharacter::BtnNextHead_Pressed() {
    CharacterRender()->NextHead();
    CheckUnlock();
}

void PanelCustomizeCharacter::BtnPrevHead_Pressed() {
    CharacterRender()->PrevHead();
    CheckUnlock();
}

void PanelCustomizeCharacter::BtnNextBody_Pressed() {
    CharacterRender()->NextBody();
    CheckUnlock();
}

void PanelCustomizeCharacter::BtnPrevBody_Pressed() {
    CharacterRender()->PrevBody();
    CheckUnlock();
}

void PanelCustomizeCharacter::BtnRandomBodyParts_Pressed() {
    CharacterRender()->RandomModelParts();
    CheckUnlock();
}

void PanelCustomizeCharacter::BtnRandomName_Pressed() {
    m_TxtFieldName->SetText(GenerateName());
}

// Unlocks whichever part is within reach, so one press may unlock the head and leave the body
// locked. The flags still describe the state before the unlock, which SaveModelParts needs, so
// CheckUnlock comes last.
void PanelCustomizeCharacter::BtnUnlock_Pressed() {
    UICharacterRender& preview = *CharacterRender();
    CustomizationGroup& looks = GameData::Instance()->CustomizationGroup();
    if (m_CanUnlockHead) looks.UnlockSkin(preview.HeadId());
    if (m_CanUnlockBody) looks.UnlockSkin(preview.BodyId());
    // What was just unlocked becomes the chosen look.
    preview.SaveModelParts(m_CanUnlockHead, m_CanUnlockBody);
    CheckUnlock();
}

void PanelCustomizeCharacter::BtnOk_Pressed() {
    const std::string& name = m_TxtFieldName->Text();
    // A name that is too short stops here, before anything is stored or unlocked, and the panel
    // stays open.
    if (CharacterCount(name) < kMinNameLength) {
        ShowWarningToast(LocalizationCommon::Get(LocalizationCommon::NAME_REQUIRED));
        return;
    }

    UICharacterRender& preview = *CharacterRender();
    CustomizationGroup& looks = GameData::Instance()->CustomizationGroup();
    looks.SetPlayerName(name);
    // Free mode unlocks both parts without asking for a level and saves both. Otherwise only parts
    // that CheckUnlock found unlocked are saved.
    if (m_Free) {
        looks.UnlockSkin(preview.HeadId());
        looks.UnlockSkin(preview.BodyId());
        preview.SaveModelParts(true, true);
    } else {
        preview.SaveModelParts(m_UnlockedHead, m_UnlockedBody);
    }
    // Removes the lock that Init set in free mode before the panel is asked to close.
    Lock(false);
    Back();
}

// Climbs from the pressed object through its parents, so a press on a child of the picture counts
// too. With nothing pressed the loop doesn't run and the answer is false.
bool PanelCustomizeCharacter::IsPointerOverUIElement(const PointerEvent& event) const {
    for (Ref<SceneObject> object = event.pressed; object; object = object->Parent()) {
        if (object == &m_RawImage->Owner()) return true;
    }
    return false;
}

// Decided at this first stage and taken over in OnBeginDrag, so a drag that starts elsewhere and
// crosses the picture doesn't turn the character.
void PanelCustomizeCharacter::OnDragPossible(const PointerEvent& event) {
    m_DragOnPreview = IsPointerOverUIElement(event);
}

// Sets the starting point anew, or the first step would be measured from the end of the last drag.
void PanelCustomizeCharacter::OnBeginDrag(const PointerEvent& event) {
    m_TouchPrevPos = event.position;
    m_EnableRotate = m_DragOnPreview;
}

void PanelCustomizeCharacter::OnDrag(const PointerEvent& event) {
    if (!m_EnableRotate) return;
    // Only the step since the last event is passed on: from (100, 50) to (130, 45) it is 30 and
    // -5. The position is then stored, so no movement is counted twice.
    const Vec2 movement = event.position - m_TouchPrevPos;
    CharacterRender()->Rotate(movement.x, movement.y);
    m_TouchPrevPos = event.position;
}

}  // namespace BW::UI
