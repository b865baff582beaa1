/*
 * Offers the surface of a push message service with nothing behind it. Handlers can be added to
 * two events, which live in one per-run object, but nothing here raises them.
 */
#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/core/TimeSpan.h"
#include "framework/Namespaces.h"

namespace Orvik::Service {

/// What a push message shows to the player.
struct BackendNotification {
    std::string Title;
    std::string Body;
    std::string Icon;
    std::string Sound;
    std::string Badge;
    std::string Tag;
    std::string Color;
    std::string ClickAction;
    std::string BodyLocalizationKey;
    List<std::string> BodyLocalizationArgs;
    std::string TitleLocalizationKey;
    List<std::string> TitleLocalizationArgs;
};

// Handlers receive it by const reference, so one that needs the message after it returns has to
// keep a copy.
struct BackendMessage {
    std::string ErrorDescription;
    std::string Error;
    std::string Priority;
    std::string MessageType;
    std::string MessageId;
    std::string RawData;
    OrderedMap<std::string, std::string> Data;
    std::string CollapseKey;
    std::string To;
    std::string From;
    std::string Link;
    // Absent when the message has nothing to show to the player.
    std::optional<BackendNotification> Notification;
    TimeSpan TimeToLive;
    bool NotificationOpened = false;
};

/// Push messages, which this game does without: none ever arrives.
class QBackendMessaging {
public:
    static void Initialize() {}
    static std::optional<BackendNotification> Notification() { return std::nullopt; }

    // Every call in a run returns the same event, so handlers added from different places share
    // it.
    static Event<const BackendMessage&>& onRecievedNotification() { return PerRun<QBackendMessaging>().m_OnMessage; }
    static Event<const std::string&>& onRecivedToken() { return PerRun<QBackendMessaging>().m_OnToken; }

private:
    Event<const BackendMessage&> m_OnMessage;
    Event<const std::string&> m_OnToken;
};

}  // namespace Orvik::Service
