/*
 * Draws one slot of the chest queue and keeps it current. Init sets what depends on the chest
 * itself, such as icon and transparency, while a routine started on enable calls ShowState once a
 * second for the text, colour and size, which change with time and queue position. When the front
 * chest's time has run out, that tick also has the group mark it as available. A press hands the
 * chest to ShopCalls, which opens its popup.
 */
#include "screens/home/rewards/TimeChestView.h"

#include "data/GameData.h"
#include "data/economy/TimeGiftsGroup.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "framework/time/TimeHelper.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/shop/ShopCalls.h"
#include "ui/widgets/JustButton.h"

namespace BW::UI {

REGISTER_COMPONENT(TimeChestView);

namespace {

/// The chest that counts down is full size; those behind it and the empty slots are a little smaller.
constexpr float kWaitingScale = 0.9f;
constexpr float kEmptyAlpha = 0.25f;

/// The countdown's word when the chest may be opened, in the palette's colour of that name.
constexpr std::string_view kReadyColor = "yellow";

}  // namespace

void TimeChestView::Describe(Fields<TimeChestView>& fields) {
    fields.Add("m_CanvasGroup", &TimeChestView::m_CanvasGroup);
    fields.Add("m_ImgIcon", &TimeChestView::m_ImgIcon);
    fields.Add("m_SptChest1", &TimeChestView::m_SptChest1);
    fields.Add("m_SptChest2", &TimeChestView::m_SptChest2);
    fields.Add("m_TxtCountdown", &TimeChestView::m_TxtCountdown);
    fields.Add("m_BtnSelect", &TimeChestView::m_BtnSelect);
}

void TimeChestView::OnStart() {
    m_BtnSelect->onClick.Add(this, &TimeChestView::BtnSelect_Pressed);
}

void TimeChestView::OnEnable() {
    StartRoutine(IECountdown());
}

void TimeChestView::Init(Shared<TimeGiftData> pData) {
    m_Data = std::move(pData);
    // An empty slot hides its icon and text but stays active itself, so it still takes up its
    // place in the row.
    m_ImgIcon->Owner().SetActive(m_Data != nullptr);
    m_TxtCountdown->Owner().SetActive(m_Data != nullptr);
    if (!m_Data) {
        m_CanvasGroup->SetAlpha(kEmptyAlpha);
        Owner().SetLocalScale(Vec3(kWaitingScale));
        return;
    }
    const int order = m_Data->Definition().order;
    if (order == 1) m_ImgIcon->SetSprite(m_SptChest1);
    if (order == 2) m_ImgIcon->SetSprite(m_SptChest2);
    // A view may have been drawn as empty before and is reused, so full opacity has to be restored
    // here.
    m_CanvasGroup->SetAlpha(1);
    Owner().SetLocalScale(Vec3(m_Data->index == 0 ? 1 : kWaitingScale));
}

Routine TimeChestView::IECountdown() {
    co_await NextFrame();
    // m_Data is read afresh on each tick, so a later Init needs no restart of this routine.
    for (;; co_await Seconds(1)) ShowState();
}

void TimeChestView::ShowState() {
    // Init has already drawn the empty look, and nothing in it changes with time.
    if (!m_Data) return;
    // The index is checked on each tick, so a chest that moves to the front grows to full size and
    // starts to count down within a second, without another Init.
    if (m_Data->index != 0) {
        m_TxtCountdown->SetText(LocalizationCommon::Get(LocalizationCommon::IN_QUEUE));
        m_TxtCountdown->SetColor(Color::White());
        Owner().SetLocalScale(Vec3(kWaitingScale));
        return;
    }
    TimeGiftsGroup& gifts = GameData::Instance()->TimeChestsGroup();
    const float seconds = gifts.RemainSeconds();
    Owner().SetLocalScale(Vec3(1));
    // Zero already counts as open: 1 second left still shows the countdown, 0 shows the open text.
    if (seconds > 0) {
        m_TxtCountdown->SetText(TimeHelper::FormatHHMMss(seconds, false));
        m_TxtCountdown->SetColor(Color::White());
        return;
    }
    m_TxtCountdown->SetText(LocalizationCommon::Get(LocalizationCommon::OPEN));
    // White stands in if the palette does not know the colour's name.
    m_TxtCountdown->SetColor(Color::Parse(kReadyColor).value_or(Color::White()));
    // The flag lives in a saved list, which is written only when it is marked as changed.
    if (!m_Data->available && gifts.GetActiveTimeGifts().IndexOf(m_Data) == 0) gifts.MarkFirstAvailable();
}

void TimeChestView::BtnSelect_Pressed() {
    if (m_Data) ShopCalls::Get().showPopupTimeChest(m_Data);
}

}  // namespace BW::UI
