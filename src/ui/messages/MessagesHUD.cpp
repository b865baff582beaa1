/*
 * Shows one speech bubble, pooled notifications and one toast, and switches its own component off
 * when neither bubble nor toast is up. Each Show method calls Init first, since a message may come
 * before OnStart, and enables the component so that OnUpdate runs again. OnUpdate closes the
 * bubble on an outside press, while a countdown closes the toast. Notifications are looked up by
 * id among the active views and hang under their target's object.
 */
#include "ui/messages/MessagesHUD.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/platform/Input.h"
#include "framework/scene/ItemLists.h"
#include "framework/scene/RectExtension.h"
#include "framework/waits/WaitUtil.h"
#include "ui/messages/HoledLayerMask.h"
#include "ui/widgets/ImageWithText.h"

namespace Orvik::Components {

REGISTER_COMPONENT(MessagesHUD);

namespace {

/// Between a notification's box and its target.
constexpr float kMessageGap = 30;

}  // namespace

// m_SpareNotification and mInitialized are left out because they are made at run time.
void MessagesHUD::Describe(Fields<MessagesHUD>& fields) {
    fields.Add("mAutoDeactive", &MessagesHUD::mAutoDeactive);
    fields.Add("m_DefaultTextColor", &MessagesHUD::m_DefaultTextColor);
    fields.Add("m_WarningTextColor", &MessagesHUD::m_WarningTextColor);
    fields.Add("mIwtMessage", &MessagesHUD::mIwtMessage);
    fields.Add("mNotifications", &MessagesHUD::mNotifications);
    fields.Add("mIwtToastMessage", &MessagesHUD::mIwtToastMessage);
    fields.Add("m_HoledLayerMask", &MessagesHUD::m_HoledLayerMask);
}

void MessagesHUD::Init() {
    // The flag goes up before the work. Without it, an OnStart that follows an early message would
    // hide that message again.
    if (std::exchange(mInitialized, true)) return;
    ComponentExtension::Free(mNotifications);
    mIwtMessage->Owner().SetActive(false);
    mIwtToastMessage->Owner().SetActive(false);
}

void MessagesHUD::OnUpdate() {
    SceneObject& bubble = mIwtMessage->Owner();
    if (Input::PointerDown() && !mIwtMessage->Rect().ContainsScreenPoint(Input::PointerPosition()))
        bubble.SetActive(false);
    // The bubble's state is read after the press was handled, so the press that closes it can also
    // disable the component in the same frame. Notifications do not count, as nothing in this
    // method serves them.
    if (mAutoDeactive && !bubble.IsActiveSelf() && !mIwtToastMessage->Owner().IsActiveSelf()) SetEnabled(false);
}

Ref<SceneObject> MessagesHUD::ShowMessageBubble(Ref<RectTransform> target, const Bubble& bubble) {
    Init();
    RectTransform& rect = mIwtMessage->Rect();
    SceneObject& object = rect.Owner();
    object.SetActive(true);
    rect.SetSizeDelta(bubble.size);
    mIwtMessage->SetText(bubble.message);
    // Size and text must both be set by now, because the fit compares the label's height with what
    // its text needs.
    FitHeightToText(rect);

    if (target) {
        // Sharing the target's pivot makes the two positions mean the same relative point of both
        // rects.
        rect.SetPivot(target->Pivot());
        object.SetPosition(target->Owner().Position());
        // A larger yOffset lowers the bubble: with height 100 and yOffset 20 it rises by 100 / 2 -
        // 20 = 30. The height is the fitted one, so this has to follow FitHeightToText.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(0, rect.Height() / 2 - bubble.yOffset));
    } else {
        object.SetLocalPosition({});
    }
    // Runs last of the layout steps, since it corrects the final size and position.
    KeepInsideLayer(rect);

    // The label is shared with ShowWarningBubble, so its red has to be wiped for the next plain
    // message.
    mIwtMessage->GetLabel()->SetColor(Color::White());
    SetEnabled(true);
    object.SetLocalScale(Vec3(1));
    return object;
}

void MessagesHUD::FitHeightToText(RectTransform& bubble) const {
    // Callers size a bubble from counts of letters and lines; it grows to hold its text at the text's own size.
    const Ref<Label> label = mIwtMessage->GetLabel();
    // A label without a preferred height counts as 0, which leaves the bubble as it is.
    const float needed = label->PreferredSize(kAxisY).value_or(0);
    const float shortBy = needed - label->GetComponent<RectTransform>()->Height();
    // The shortage is measured on the label but added to the bubble, which keeps the room around
    // the text. A bubble of 130 with a label of 90 and a need of 120 becomes 160.
    if (shortBy > 0) bubble.SetSizeDelta(bubble.SizeDelta() + Vec2(0, shortBy));
}

void MessagesHUD::KeepInsideLayer(RectTransform& bubble) const {
    using namespace TransformExtension;
    const Ref<RectTransform> layer = GetComponent<RectTransform>();
    // Per axis, how far the bubble sticks out past the right and top edges, or 0 where it does
    // not. The next value does the same for left and bottom, as a negative number.
    const Vec2 over = glm::max(TopRight(bubble) - TopRight(layer), 0.0f);
    const Vec2 under = glm::min(BotLeft(bubble) - BotLeft(layer), 0.0f);

    // One that is too large stays inside at the right and the bottom.
    const Vec2 overhang(over.x > 0 ? over.x : under.x, under.y < 0 ? under.y : over.y);
    // Subtracting works for both signs: 40 too far right moves it left by 40, and -30 at the left
    // moves it right by 30.
    bubble.SetAnchoredPosition(bubble.AnchoredPosition() - overhang);
}

Ref<SceneObject> MessagesHUD::ShowWarningBubble(Ref<RectTransform> target, const Bubble& bubble) {
    const Ref<SceneObject> shown = ShowMessageBubble(target, bubble);
    // Has to follow the call above, which paints the label white.
    mIwtMessage->GetLabel()->SetColor({1, 0, 0, 1});
    return shown;
}

Ref<MessageWithPointer> MessagesHUD::ShowNotification(const Notification& notification) {
    Init();
    Ref<MessageWithPointer> view = GetActiveNotification(notification.id);
    if (!view) view = ObtainNotification();

    view->RectPointer()->Owner().SetActive(notification.displayArrow);
    // Arrow and box are switched separately, so an empty message leaves just the arrow.
    view->RectMessage()->Owner().SetActive(notification.DisplayMessage());
    if (notification.displayArrow) view->PointToTarget(notification.target, notification.alignment, 0);
    if (notification.DisplayMessage()) {
        view->MessageToTarget(notification.target, notification.message, notification.alignment, notification.size,
                              kMessageGap);
    }

    view->id = notification.id;
    view->Owner().SetActive(true);
    // Under the target's object the view moves with it and is destroyed with it.
    if (notification.target) view->Owner().SetParent(notification.target->Owner());
    SetEnabled(true);
    return view;
}

Ref<MessageWithPointer> MessagesHUD::ObtainNotification() {
    // The first call needs at least one view in mNotifications. Later calls clone from the spare,
    // so the list may run empty.
    if (!m_SpareNotification) m_SpareNotification = Clone(mNotifications[0], Owner());
    // Views destroyed with their targets leave null references, which must be gone before Obtain
    // gets the list.
    mNotifications.RemoveIf([](const Ref<MessageWithPointer>& view) { return !view; });
    return ComponentExtension::Obtain(mNotifications, m_SpareNotification->Owner(), Owner(), std::nullopt);
}

Ref<MessageWithPointer> MessagesHUD::GetActiveNotification(int id) const {
    for (const Ref<MessageWithPointer>& view : mNotifications) {
        // A hidden view keeps its last id, so the id alone could match a notification that no
        // longer shows.
        if (view && view->Owner().IsActiveSelf() && view->id == id) return view;
    }
    return nullptr;
}

void MessagesHUD::HideNotification(int id) {
    // The view stays in mNotifications for reuse. An id that is not showing does nothing.
    if (const Ref<MessageWithPointer> view = GetActiveNotification(id)) view->Owner().SetActive(false);
}

void MessagesHUD::ShowToastMessage(std::string message, float lifeTime) {
    Init();
    const Ref<SceneObject> toast = mIwtToastMessage->Owner();
    mIwtToastMessage->SetText(std::move(message));
    mIwtToastMessage->GetLabel()->SetColor(m_DefaultTextColor);
    toast->SetActive(true);
    if (const Ref<Animator> animator = toast->GetComponent<Animator>()) {
        // Rebinding before the trigger lets a toast that replaces a running one start its
        // animation afresh.
        animator->Rebind();
        animator->SetTrigger("play");
    }
    SetEnabled(true);

    // The old countdown would cut the new toast short: with toasts of 3 seconds started at 0 and
    // at 2, the second would vanish at 3 instead of 5. The label's instance id ties both calls to
    // one countdown.
    WaitUtil::RemoveCountdownEvent(mIwtToastMessage->InstanceId());
    WaitUtil::Start(lifeTime, Bind(toast, [toast](float) { toast->SetActive(false); }))
        ->SetId(mIwtToastMessage->InstanceId());
}

void MessagesHUD::ShowWarningToastMessage(std::string message, float lifeTime) {
    ShowToastMessage(std::move(message), lifeTime);
    // Set after the call, which applies the default color.
    mIwtToastMessage->GetLabel()->SetColor(m_WarningTextColor);
}

void MessagesHUD::FocusTo(Ref<RectTransform> target) {
    m_HoledLayerMask->FocusToTargetImmediately(target, true);
}

}  // namespace Orvik::Components
