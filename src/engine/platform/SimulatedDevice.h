#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/Notifications.h"

namespace Engine {

/// While one exists the game runs on a make-believe device: virtual clocks, its own data folder, and no reach into
/// the desktop. Like a real device, it outlasts restarts of the game.
class SimulatedDevice {
public:
    /// With no folder given, the data goes to a temporary one that is removed afterwards.
    /// The clocks start at 10:00 on Wednesday 4 March 2026, in a zone with no offset from UTC.
    explicit SimulatedDevice(const std::filesystem::path& dataFolder = {});
    ~SimulatedDevice();
    SimulatedDevice(const SimulatedDevice&) = delete;
    SimulatedDevice& operator=(const SimulatedDevice&) = delete;

    /// Null on a real device.
    static SimulatedDevice* Current();

    SystemLanguage language = SystemLanguage::English;
    std::string uniqueId = "0123456789abcdef0123456789abcdef";
    bool networkReachable = true;

    // What the game has done to the device.
    std::string clipboard;
    std::vector<std::string> openedUrls;
    /// Milliseconds each.
    std::vector<int> vibrations;
    bool screenKeptAwake = false;
    NotificationCentre notifications;

private:
    std::filesystem::path m_TemporaryFolder;
};

}  // namespace Engine
