/*
 * Shows short texts on the battle's canvas, at the point where a target in the world appears on
 * screen, and hides each after one second. ShowText takes an item from m_Texts, places and styles
 * it by type, and enters its instance id in m_Countdowns. OnUpdate runs those countdowns down and
 * switches the finished texts off. The component is enabled only while a countdown is left, so
 * ShowText has to switch it on again.
 */
#include "screens/battle/floating/HeadHudsManager.h"

#include "characters/base/StatusTexts.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"
#include "framework/scene/CameraHelper.h"
#include "framework/scene/ItemLists.h"
#include "screens/battle/floating/HeadText.h"
#include "screens/battle/root/GamePanel.h"

namespace BW::UI {

REGISTER_COMPONENT(HeadHudsManager);

namespace {

using GamePlay::StatusTextType;

constexpr int kPrepared = 4;
constexpr int kMostTexts = 10;
constexpr float kLifeSeconds = 1;

}  // namespace

void HeadHudsManager::Describe(Fields<HeadHudsManager>& fields) {
    fields.Add("m_Texts", &HeadHudsManager::m_Texts);
    fields.Add("mCashColor", &HeadHudsManager::mCashColor);
    fields.Add("mDmgColor", &HeadHudsManager::mDmgColor);
    fields.Add("mDmgCritColor", &HeadHudsManager::mDmgCritColor);
    fields.Add("mBuffHpColor", &HeadHudsManager::mBuffHpColor);
    fields.Add("mBuffHpFullColor", &HeadHudsManager::mBuffHpFullColor);
    fields.Add("mMissColor", &HeadHudsManager::mMissColor);
    fields.Add("mBigFontSize", &HeadHudsManager::mBigFontSize);
    fields.Add("mNormalFontSize", &HeadHudsManager::mNormalFontSize);
}

void HeadHudsManager::OnStart() {
    // Item 0 is read here without a test, so the list must hold at least the template.
    ComponentExtension::Prepare(m_Texts, m_Texts[0], Owner(), kPrepared);
    // A text may have been shown before this runs; its countdown then keeps the updates going.
    // With none, the component sleeps until ShowText.
    SetEnabled(!m_Countdowns.empty());
}

// A type without a colour of its own is white, while SizeOf gives such a type 0.
Color HeadHudsManager::ColorOf(int type) const {
    switch (type) {
        case StatusTextType::TXT_CASH: return mCashColor;
        case StatusTextType::TXT_DMG: return mDmgColor;
        case StatusTextType::TXT_DMG_CRIT: return mDmgCritColor;
        case StatusTextType::TXT_BUFF_HP: return mBuffHpColor;
        case StatusTextType::TXT_BUFF_HP_FULL: return mBuffHpFullColor;
        case StatusTextType::TXT_MISC: return mMissColor;
        default: return Color::White();
    }
}

float HeadHudsManager::SizeOf(int type) const {
    switch (type) {
        case StatusTextType::TXT_DMG_CRIT:
        case StatusTextType::TXT_BUFF_HP_FULL: return mBigFontSize;
        case StatusTextType::TXT_CASH:
        case StatusTextType::TXT_DMG:
        case StatusTextType::TXT_BUFF_HP:
        case StatusTextType::TXT_MISC: return mNormalFontSize;
        default: return 0;
    }
}

void HeadHudsManager::ShowText(int type, const SceneObject& target, std::string text) {
    const Ref<GamePanel> root = GamePanel::Instance();
    // Tested before an item is taken from the list, so without a panel or a canvas the request is
    // dropped and changes nothing.
    if (!root || !root->MainCanvas()) return;
    const Ref<HeadText> shown = ComponentExtension::Obtain(m_Texts, Owner(), kMostTexts);
    shown->Owner().SetAsLastSibling();
    const Ref<RectTransform> canvas = root->MainCanvas()->GetComponent<RectTransform>();
    shown->Owner().SetLocalPosition(CameraHelper::WorldPointToCanvasPoint(Camera::Main(), target.Position(), canvas));
    shown->SetText(std::move(text));
    shown->SetColor(ColorOf(type));
    shown->SetSize(SizeOf(type));
    shown->Owner().SetActive(true);
    shown->Show();
    // Assigned, not added: an item that is used again with 0.3 seconds left gets the full second
    // once more, and still has one entry.
    m_Countdowns[shown->InstanceId()] = kLifeSeconds;
    SetEnabled(true);
}

void HeadHudsManager::OnUpdate() {
    // The ids are gathered first, because removing entries inside the loop would disturb the walk
    // over the map.
    List<int> due;
    for (auto& [id, left] : m_Countdowns) {
        // With frames of 0.25 seconds, 1 falls to 0.75, 0.5, 0.25 and 0, so the text is due in the
        // fourth update.
        left -= Time::Delta();
        if (left <= 0) due.push_back(id);
    }
    for (const int id : due) {
        m_Countdowns.Remove(id);
        for (const Ref<HeadText>& text : m_Texts) {
            if (text->InstanceId() == id) text->Owner().SetActive(false);
        }
    }
    if (m_Countdowns.empty()) SetEnabled(false);
}

}  // namespace BW::UI
