#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

enum class SystemLanguage {
    Unknown,
    English,
    Vietnamese,
    Spanish,
    Portuguese,
    German,
    Indonesian,
    Thai,
    Russian,
    Korean,
    Japanese,
    Chinese,  ///< With no script named.
    ChineseSimplified,
    ChineseTraditional,
    Italian,
    French
};

/// The language of a locale name such as "pt_BR.UTF-8" or "zh-Hans".
SystemLanguage LanguageOfLocale(std::string_view locale);

/// The machine that the game runs on. Tests and the pilot put a `SimulatedDevice` in its place.
namespace Device {

std::string ProductName();
/// The package name, by which a store knows the game.
std::string ApplicationId();
/// Such as "1.0.0".
std::string Version();
/// Grows with every release.
int VersionCode();

SystemLanguage Language();
/// 32 hexadecimal digits, drawn at random and kept in the data folder.
std::string UniqueId();
std::string Model();
std::string OperatingSystem();
int SystemMemoryMegabytes();
/// Bytes of memory that this process occupies.
int64_t UsedMemory();
/// Whether any network is connected; it may still lead nowhere.
bool IsNetworkReachable();

std::string Clipboard();
void SetClipboard(const std::string& text);
/// Hands an address to the browser, the mail program or the store.
void OpenUrl(const std::string& url);
/// Readies the motor, so that the first vibration is not late.
void InitVibration();
/// Does nothing on a device without a motor.
void Vibrate(int milliseconds);
/// Stops the screen from going to sleep, or lets it again.
void KeepScreenAwake(bool awake);
bool IsScreenKeptAwake();

}  // namespace Device
}  // namespace Engine
