/*
 * Tells the game about its machine and acts on it through SDL and the system's own calls. Where a
 * function knows of a simulated device, it asks for that first and leaves the real one untouched;
 * the model, system, memory and version are not simulated. Languages take one path: the system's
 * preferred locale is put together as a name, and `LanguageOfLocale` looks that up in a table.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <random>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"
#include "engine/platform/SimulatedDevice.h"

namespace Engine {

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    // The first row that begins the name wins.
    constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {{"en", English},
                                                                          {"vi", Vietnamese},
                                                                          {"es", Spanish},
                                                                          {"pt", Portuguese},
                                                                          {"de", German},
                                                                          {"id", Indonesian},
                                                                          {"in", Indonesian},
                                                                          {"th", Thai},
                                                                          {"ru", Russian},
                                                                          {"ko", Korean},
                                                                          {"ja", Japanese},
                                                                          {"it", Italian},
                                                                          {"fr", French},
                                                                          {"zh_hans", ChineseSimplified},
                                                                          {"zh_cn", ChineseSimplified},
                                                                          {"zh_sg", ChineseSimplified},
                                                                          {"zh_hant", ChineseTraditional},
                                                                          {"zh_tw", ChineseTraditional},
                                                                          {"zh_hk", ChineseTraditional},
                                                                          {"zh_mo", ChineseTraditional},
                                                                          {"zh", Chinese}};

    // Cuts off the encoding and variant and makes the rest uniform: "zh-Hant-TW.UTF-8" becomes
    // "zh_hant_tw_". The underscore at the end lets a bare "en" match its row, while "est" does
    // not pass for "es".
    const std::string name = Replace(ToLowerAscii(locale.substr(0, locale.find_first_of(".@"))), "-", "_") + "_";
    // Order matters for Chinese: the plain "zh" row would also match names with a script or
    // region, so it stands after them.
    for (const auto& [prefix, language] : kLanguages) {
        if (name.starts_with(std::string(prefix) + "_")) return language;
    }
    return Unknown;
}

namespace Device {
namespace {

/// Takes over a text that SDL allocated.
std::string Adopt(char* text) {
    // Copied before the original is freed. Null becomes an empty text.
    const std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

// Zeroed first, so the names are empty texts if the call fails.
utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

/// Null on a device with no motor.
SDL_Haptic* OpenMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    // SDL plays a simple rumble only on a motor that has been prepared for it.
    return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

SDL_Haptic* Motor() {
    // Opened on the first call only. The outcome is kept even when it is null, so a motor
    // connected later is not noticed.
    static SDL_Haptic* const motor = OpenMotor();
    return motor;
}

}  // namespace

std::string ProductName() {
    return "Brimwald";
}

std::string ApplicationId() {
    return "com.orvik.brimwald";
}

std::string Version() {
    return fmt::format("{}.{}.{}", VERSION_MAJOR, VERSION_MINOR, VERSION_PATCH);
}

int VersionCode() {
    // Version 1.2.3 gives 10203. Minor and patch must stay below 100, or the order breaks: 1.0.100
    // would equal 1.1.0, both 10100.
    return VERSION_MAJOR * 10000 + VERSION_MINOR * 100 + VERSION_PATCH;
}

SystemLanguage Language() {
    if (const auto* device = SimulatedDevice::Current()) return device->language;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string name;
    // SDL lists the locales by preference, and only the first counts. With none, the name stays
    // empty and the language is `Unknown`.
    if (locales && locales->language) {
        // The country may be null. "zh" with "TW" gives "zh_TW" and so traditional Chinese; "en"
        // alone gives "en_", which still matches.
        name = fmt::format("{}_{}", locales->language, locales->country ? locales->country : "");
    }
    SDL_free(locales);
    return LanguageOfLocale(name);
}

std::string UniqueId() {
    if (const auto* device = SimulatedDevice::Current()) return device->uniqueId;
    // Read or drawn once per process. The simulated device is asked before this, so its id never
    // ends up in the static or the file.
    static const std::string id = [] {
        const std::filesystem::path file = Files::DataFolder() / "device-id";
        if (const auto stored = Files::Read(file)) return Trim(*stored);
        std::random_device draw;
        // Each draw has 32 bits. Padding to eight digits keeps the length at 32 even when a draw
        // begins with zeros.
        const std::string drawn = fmt::format("{:08x}{:08x}{:08x}{:08x}", draw(), draw(), draw(), draw());
        Files::Write(file, drawn);
        return drawn;
    }();
    return id;
}

std::string Model() {
    // Linux keeps the product name in this file. Where it cannot be read, the processor
    // architecture, such as "x86_64", stands in.
    return Trim(Files::Read("/sys/class/dmi/id/product_name").value_or(System().machine));
}

std::string OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

int SystemMemoryMegabytes() {
    return SDL_GetSystemRAM();
}

int64_t UsedMemory() {
    // The second figure is the number of resident pages.
    const std::vector<std::string> figures = Split(Files::Read("/proc/self/statm").value_or(""), ' ');
    // Counted in pages: 25,000 pages of 4096 bytes make 102,400,000. Missing or unreadable figures
    // give 0.
    return figures.size() < 2 ? 0 : ParseLong(figures[1]).value_or(0) * sysconf(_SC_PAGESIZE);
}

bool IsNetworkReachable() {
    if (const auto* device = SimulatedDevice::Current()) return device->networkReachable;
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // The loopback interface runs even on a machine with no connection, so it must not count.
        reachable |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return reachable;
}

std::string Clipboard() {
    if (const auto* device = SimulatedDevice::Current()) return device->clipboard;
    return Adopt(SDL_GetClipboardText());
}

void SetClipboard(const std::string& text) {
    if (auto* device = SimulatedDevice::Current()) {
        device->clipboard = text;
    } else if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(fmt::format("Cannot copy to the clipboard: {}", SDL_GetError()));
    }
}

void OpenUrl(const std::string& url) {
    if (auto* device = SimulatedDevice::Current()) {
        // Only recorded, so that no browser opens and a test can look up what was asked for.
        device->openedUrls.push_back(url);
    } else if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
    }
}

void InitVibration() {
    // Called only for its side effect of opening the motor.
    if (!SimulatedDevice::Current()) Motor();
}

void Vibrate(int milliseconds) {
    if (auto* device = SimulatedDevice::Current()) return device->vibrations.push_back(milliseconds);
    // The strength of 1 is the full one.
    if (SDL_Haptic* const motor = Motor()) SDL_HapticRumblePlay(motor, 1, milliseconds);
}

void KeepScreenAwake(bool awake) {
    if (auto* device = SimulatedDevice::Current()) {
        device->screenKeptAwake = awake;
    } else if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool IsScreenKeptAwake() {
    if (const auto* device = SimulatedDevice::Current()) return device->screenKeptAwake;
    // SDL answers the opposite question: an enabled screen saver means that the screen may sleep.
    return !SDL_IsScreenSaverEnabled();
}

}  // namespace Device
}  // namespace Engine
