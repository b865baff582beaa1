#pragma once

#include "data/config/StartUp.h"
#include "engine/core/DateTime.h"

namespace BW {

/// Brings a fresh process to a playable state, once, and schedules the reminders when the player leaves.
/// Every main scene carries one; the first stays for the rest of the run.
class Initializer final : public Component {
public:
    enum class InitState { Start, InitServices, InitPlayerData, Done };

    static Ref<Initializer> Instance();

    bool Initialized() const { return StartUp::IsDone(); }

    /// The start-up sequence. It ends at once when another run has finished, or is under way.
    Routine IEInit(Action<InitState> onState = {});

    /// Registers the game's channel, and withdraws the reminders of the last run.
    static void InitLocalNotification();
    static void CancelAllNotifications();
    static void SendNotification(std::string title, std::string text, TimeSpan delay, std::string callbackData = {},
                                 std::optional<TimeSpan> repeatInterval = {});

    /// Replaces the schedule of reminders.
    static void SendLocalNotification();

    /// Keeps the fetched values for the next start.
    static void LoadRemoteConfig();

    /// Does not wait for the check.
    static void CheckUpdateAsync();

    InitState initState = InitState::Start;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { OnAppPause(true); }

    bool m_Initializing = false;
};

}  // namespace BW
