/*
 * Keeps notification channels and the schedule in memory, without showing anything. Both lists sit
 * in one centre that is looked up anew at each call: the simulated device's while one exists,
 * otherwise one that lasts as long as the process. A channel must be registered before anything is
 * scheduled on it.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/SimulatedDevice.h"

namespace Engine::Notifications {
namespace {

NotificationCentre& Centre() {
    static NotificationCentre real;
    SimulatedDevice* device = SimulatedDevice::Current();
    return device ? device->notifications : real;
}

}  // namespace

void RegisterChannel(const NotificationChannel& channel) {
    // Erasing first keeps ids unique; a channel registered again moves to the end.
    std::erase_if(Centre().channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
    Centre().channels.push_back(channel);
}

void Schedule(const Notification& notification) {
    if (std::ranges::count(Channels(), notification.channelId, &NotificationChannel::id) == 0) {
        return Log::Warning("No notification channel \"" + notification.channelId + "\"");
    }
    Centre().scheduled.push_back(notification);
}

void CancelAll() {
    Centre().scheduled.clear();
}

const std::vector<NotificationChannel>& Channels() {
    return Centre().channels;
}

const std::vector<Notification>& Scheduled() {
    return Centre().scheduled;
}

}  // namespace Engine::Notifications
