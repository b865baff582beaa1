/*
 * Clears the game's reminders at start-up and schedules a new set whenever the player leaves.
 * SendLocalNotification decides which reminders apply and passes them through Remind to
 * SendNotification, which turns a delay into a clock time. Old reminders are cancelled before new
 * ones are added, so repeated pauses do not pile them up.
 */
#include "app/Initializer.h"
#include "data/GameData.h"
#include "data/config/ConfigGroup.h"
#include "data/economy/TimeGiftsGroup.h"
#include "data/runs/BattleStatistics.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Notifications.h"
#include "framework/storage/PlayerPrefObject.h"
#include "localization/LocalizationCommon.h"

namespace BW {

namespace {

// Registration and each notification must use the same id, as Android drops a notification whose
// channel does not exist.
constexpr const char* kChannelId = "game_channel0";

// The hours between calls to come back grow by one each time, up to the longest.
constexpr int kReturnReminders = 16;
constexpr int kFirstGap = 9;
constexpr int kLongestGap = 12;

constexpr int kEndlessReminderHours = 4;

// The texts are looked up at this moment, so a waiting reminder keeps the wording it was scheduled
// with.
void Remind(int titleId, int textId, TimeSpan delay) {
    Initializer::SendNotification(LocalizationCommon::Get(titleId), LocalizationCommon::Get(textId), delay);
}

}  // namespace

void Initializer::InitLocalNotification() {
    Notifications::RegisterChannel({.id = kChannelId,
                                    .name = "Default Channel",
                                    .description = "Generic notifications",
                                    .importance = NotificationChannel::Importance::High,
                                    .lights = true});
    CancelAllNotifications();
}

void Initializer::CancelAllNotifications() {
    Notifications::CancelAll();
}

void Initializer::SendNotification(std::string title, std::string text, TimeSpan delay, std::string callbackData,
                                   std::optional<TimeSpan> repeatInterval) {
    Notifications::Schedule({.title = std::move(title),
                             .text = std::move(text),
                             .smallIcon = "app_icon_small",
                             .largeIcon = "app_icon_large",
                             .fireTime = Clock::Now() + delay,
                             .repeatInterval = repeatInterval,
                             .intentData = std::move(callbackData),
                             .channelId = kChannelId});
}

void Initializer::SendLocalNotification() {
    using Texts = LocalizationCommon;
    const Ref<GameData> save = GameData::Instance();
    CancelAllNotifications();
    // Tested after the cancelling, so a player who has switched notifications off also loses those
    // already scheduled.
    if (!save->ConfigGroup().EnabledNoti()) return;

    for (int i = 0, hours = 0; i < kReturnReminders; ++i) {
        // The gaps run 9, 10, 11, 12, 12 and so on, which puts the calls at 9, 19, 30, 42 and 54
        // hours, and the sixteenth at 186, nearly eight days after leaving.
        hours += std::min(kFirstGap + i, kLongestGap);
        Remind(Texts::NOTIFICATION_TITLE, Texts::NOTIFICATION_MSG, TimeSpan::FromHours(hours));
    }
    // With no time left there is no future moment to announce.
    if (const float seconds = save->TimeChestsGroup().RemainSeconds(); seconds > 0) {
        Remind(Texts::NOTIFICATION_REWARD_TITLE, Texts::NOTIFICATION_REWARD_MSG, TimeSpan::FromSeconds(seconds));
    }
    if (save->lastEndlessBattleStats->Value()) {
        Remind(Texts::NOTIFICATION_ENDLESS_TITLE, Texts::NOTIFICATION_ENDLESS_MSG,
               TimeSpan::FromHours(kEndlessReminderHours));
    }
}

}  // namespace BW
