// The root's message layer and its full-screen fade.
#include "engine/animation/Tween.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Faults.h"
#include "engine/scene/Templates.h"
#include "screens/home/root/PanelHome.h"
#include "ui/effects/SimpleLeanFX.h"

namespace BW::UI {
namespace {

/// Seconds for which a toast stays, and in which a bubble grows.
constexpr float kToastTime = 2;
constexpr float kBubbleTime = 0.25f;

// Grows the object to full scale over a quarter of a second. With no effects instance it does
// nothing, and the message simply appears without the animation.
void PlayBubble(SceneObject& target) {
    if (const Ref<SimpleLeanFX> fx = SimpleLeanFX::Instance()) fx->Bubble(target, Vec3(1), kBubbleTime);
}

}  // namespace

// Each message goes through here first, because a panel opened since the last one may now stand in
// front of the layer. The clone replaces the template in the field, so later calls reuse it.
MessagesHUD& PanelHome::MessagesInFront() {
    // A layer given as a template becomes one of the root's own on first use.
    if (m_MessagesHUD->Owner().IsTemplate()) m_MessagesHUD = Clone(m_MessagesHUD, Owner());
    m_MessagesHUD->Owner().SetActive(true);
    m_MessagesHUD->Owner().SetAsLastSibling();
    return *m_MessagesHUD;
}

void PanelHome::ShowToastMessage(std::string message) {
    MessagesInFront().ShowToastMessage(std::move(message), kToastTime);
}

void PanelHome::ShowWarningToastMessage(std::string message) {
    MessagesInFront().ShowWarningToastMessage(std::move(message), kToastTime);
}

// The result may be null when the layer shows nothing; the effect is then skipped and the caller
// gets the null.
Ref<SceneObject> PanelHome::ShowMessageBubble(Ref<RectTransform> target, const MessagesHUD::Bubble& bubble) {
    const Ref<SceneObject> shown = MessagesInFront().ShowMessageBubble(target, bubble);
    if (shown) PlayBubble(*shown);
    return shown;
}

Ref<SceneObject> PanelHome::ShowWarningBubble(Ref<RectTransform> target, const MessagesHUD::Bubble& bubble) {
    const Ref<SceneObject> shown = MessagesInFront().ShowWarningBubble(target, bubble);
    if (shown) PlayBubble(*shown);
    return shown;
}

Ref<SceneObject> PanelHome::ShowMessageBubble(Ref<RectTransform> target, std::string message, Vec2 size) {
    return ShowMessageBubble(target, MessagesHUD::Bubble(std::move(message), size));
}

Ref<SceneObject> PanelHome::ShowWarningBubble(Ref<RectTransform> target, std::string message, Vec2 size) {
    return ShowWarningBubble(target, MessagesHUD::Bubble(std::move(message), size));
}

Ref<MessageWithPointer> PanelHome::ShowNotificationBoard(const MessagesHUD::Notification& notification) {
    const Ref<MessageWithPointer> shown = MessagesInFront().ShowNotification(notification);
    if (shown) PlayBubble(shown->Owner());
    return shown;
}

// Packs the loose arguments into a notification and hands it to the overload above, so that the
// board grows in the same way.
Ref<MessageWithPointer> PanelHome::ShowNotificationBoard(Ref<RectTransform> target, std::string message,
                                                         PointerAlignment alignment, Vec2 size) {
    MessagesHUD::Notification notification(0);
    notification.target = target;
    notification.alignment = alignment;
    notification.message = std::move(message);
    notification.size = size;
    return ShowNotificationBoard(notification);
}

// The layer ends opaque. Without `autoDeactivate` it goes on covering the screen until another
// fade or the caller changes it.
Ref<Image> PanelHome::FadeIn(float duration, bool autoDeactivate, Action<> onComplete) {
    return Fade(Color::Black().WithAlpha(0), Color::White(), duration, autoDeactivate, std::move(onComplete));
}

Ref<Image> PanelHome::FadeOut(float duration, bool autoDeactivate, Action<> onComplete) {
    return Fade(Color::Black(), Color::Black().WithAlpha(0), duration, autoDeactivate, std::move(onComplete));
}

// Returns at once, while the fade is still running. All fades share one layer, so a new one takes
// over from the one before.
Ref<Image> PanelHome::Fade(Color from, Color to, float duration, bool autoDeactivate, Action<> onComplete) {
    const Ref<Image> layer = m_ImgFadeLayer;
    // Set before the layer is switched on, so that it can't appear in the colour the last fade
    // left.
    layer->SetColor(from);
    layer->Owner().SetActive(true);
    const std::int64_t id = layer->InstanceId();
    // Must come before the new tween takes the same id. Otherwise two tweens could write the
    // layer's colour in turn.
    Tweens::Kill(id);
    Tweens::Value(layer, from, to, duration, [layer](Color color) { layer->SetColor(color); })
        .SetId(id)
        .OnComplete([layer, autoDeactivate, onComplete] {
            // What switching the layer off sets going may fail; the caller's step still follows.
            if (autoDeactivate && layer) Faults::Guard(layer.Get(), [layer] { layer->Owner().SetActive(false); });
            // Runs after the layer is switched off, so a new fade started from here isn't hidden
            // by this one's ending.
            if (onComplete) onComplete();
        });
    return layer;
}

}  // namespace BW::UI
