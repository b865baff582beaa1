#pragma once

#include "ui/messages/MessageWithPointer.h"

namespace Orvik::Components {

class HoledLayerMask;
class ImageWithTextTMP;

/// The layer of short messages over a screen: a speech bubble, pointer notifications and a toast.
class MessagesHUD final : public Component {
public:
    struct Message {
        std::string message;
        Vec2 size;
    };

    struct Bubble : Message {
        Bubble() = default;
        Bubble(std::string text, Vec2 bubbleSize, bool /*blockInput*/ = false, float offset = 0)
            : Message{std::move(text), bubbleSize}, yOffset(offset) {}

        float yOffset = 0;
    };

    struct Notification : Message {
        explicit Notification(int notificationId) : id(notificationId) {}

        bool DisplayMessage() const { return !message.empty(); }

        int id;
        Ref<RectTransform> target;
        PointerAlignment alignment = PointerAlignment::TopLeft;
        bool displayArrow = true;
    };

    static void Describe(Fields<MessagesHUD>& fields);

    /// Hides everything. It runs once: at the start, or at the first message if that comes earlier.
    void Init();

    /// It stays until a press outside it. Without a target it stands in the middle.
    Ref<SceneObject> ShowMessageBubble(Ref<RectTransform> target, const Bubble& bubble);
    Ref<SceneObject> ShowWarningBubble(Ref<RectTransform> target, const Bubble& bubble);

    /// It rides on its target until it is hidden. A second one with the same id replaces the first.
    Ref<MessageWithPointer> ShowNotification(const Notification& notification);
    Ref<MessageWithPointer> GetActiveNotification(int id) const;
    void HideNotification(int id);

    /// For that much game time. A new toast replaces the old one.
    void ShowToastMessage(std::string message, float lifeTime);
    void ShowWarningToastMessage(std::string message, float lifeTime);

    void FocusTo(Ref<RectTransform> target);

private:
    void OnStart() override { Init(); }
    void OnUpdate() override;

    void FitHeightToText(RectTransform& bubble) const;
    void KeepInsideLayer(RectTransform& bubble) const;
    Ref<MessageWithPointer> ObtainNotification();

    /// Disables the component while neither the bubble nor the toast shows.
    bool mAutoDeactive = true;
    Color m_DefaultTextColor = Color::White();
    Color m_WarningTextColor{1, 0, 0, 1};

    Ref<ImageWithTextTMP> mIwtMessage;
    List<Ref<MessageWithPointer>> mNotifications;
    Ref<ImageWithTextTMP> mIwtToastMessage;
    Ref<HoledLayerMask> m_HoledLayerMask;

    /// Never shown. Notifications die with their targets, so none of them can serve as the pattern for more.
    Ref<MessageWithPointer> m_SpareNotification;
    bool mInitialized = false;
};

}  // namespace Orvik::Components
