/*
 * Puts the process on a simulated device for the lifetime of one object. The constructor redirects
 * the data folder and the clocks before Current returns the device; the destructor withdraws that
 * pointer first.
 */
#include "engine/platform/SimulatedDevice.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

SimulatedDevice* current = nullptr;

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so this string ends up naming the new folder.
    std::string path = std::filesystem::temp_directory_path() / "brimwald-XXXXXX";
    if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), "Cannot make " + path);
    return path;
}

}  // namespace

SimulatedDevice::SimulatedDevice(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) m_TemporaryFolder = MakeTemporaryFolder();
    Files::SetDataFolder(dataFolder.empty() ? m_TemporaryFolder : dataFolder, dataFolder.empty());
    Clock::UseVirtual(DateTime(2026, 3, 4, 10, 0, 0));
    current = this;
}

SimulatedDevice::~SimulatedDevice() {
    current = nullptr;
    Clock::UseReal();
    Files::SetDataFolder({});
    // Passing an error code keeps remove_all from throwing on a failed removal, as an exception
    // leaving a destructor ends the process.
    std::error_code ignored;
    if (!m_TemporaryFolder.empty()) std::filesystem::remove_all(m_TemporaryFolder, ignored);
}

SimulatedDevice* SimulatedDevice::Current() {
    return current;
}

}  // namespace Engine
