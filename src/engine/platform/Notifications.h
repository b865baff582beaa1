#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace Engine {

/// A kind of notification, which the player can silence as a whole.
struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool bypassDoNotDisturb = false;
    bool showBadge = true;
    bool lights = false;
    bool vibration = false;
    std::vector<int> vibrationPattern;
    int lockScreenVisibility = 0;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// Local time.
    DateTime fireTime;
    std::optional<TimeSpan> repeatInterval;
    /// Handed back to the game when the player opens the notification.
    std::string intentData;
    std::string channelId;
};

/// What a device remembers of the game's notifications, also between runs.
struct NotificationCentre {
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
};

/// Reminders for while the game is away. A desktop has nothing to show them, so the schedule is only kept.
namespace Notifications {

/// Replaces any channel of the same id.
void RegisterChannel(const NotificationChannel& channel);
/// A notification on a channel that is not registered is refused, with a warning.
void Schedule(const Notification& notification);
void CancelAll();

const std::vector<NotificationChannel>& Channels();
/// In the order of scheduling.
const std::vector<Notification>& Scheduled();

}  // namespace Notifications
}  // namespace Engine
