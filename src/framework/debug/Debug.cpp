/*
 * Does the writing behind the log templates of the header, which test the switch before they make
 * any text. Tint may wrap that text before Write sends it to the engine's log. AppendToFile and
 * WriteFile both pass their file names through InDataFolder.
 */
#include "framework/debug/Debug.h"

#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "framework/debug/DevSetting.h"

namespace Orvik::Common::Debug {

namespace {

constexpr Color kYellow{1, 0.9215686f, 0.01568628f, 1};

/// Folders in the name are dropped, so that it cannot lead out of the data folder.
std::filesystem::path InDataFolder(std::string_view fileName) {
    return Files::DataFolder() / std::filesystem::path(fileName).filename();
}

}  // namespace

bool IsOn() {
    return DevSetting::EnableLog();
}

void Detail::Write(LogLevel level, std::string_view body, bool showTime) {
    Engine::Log::Write(level, fmt::format("[{}] {}", showTime ? Clock::Now().ToString() : "H", body));
}

void Detail::AppendToFile(std::string_view text, std::string_view fileName) {
    Files::Append(InDataFolder(fileName),
                  Format("{0:0.00} \t {1} \t {2}\n", Time::UnscaledElapsed(), Time::FrameCount(), text));
}

std::string Detail::Tint(std::string_view text, Color color) {
    if (color == Color::Clear()) color = kYellow;
    // Clamping keeps alpha to two hex digits: 0.2 gives 51, written 33, and 1.5 gives FF.
    const int alpha = Math::RoundToInt(Math::Clamp01(color.a) * 255);
    return fmt::format("<color=\"#{}{:02X}\">{}</color>", color.ToHex(), alpha, text);
}

void LogException(const std::exception& error, bool showTime) {
    // typeid on a reference to a polymorphic class gives the thrown type, not std::exception.
    if (IsOn()) LogError(TypeName(typeid(error)) + ": " + error.what(), showTime);
}

void WriteFile(std::string_view content, std::string_view fileName) {
    // The name "logs/run" ends up as "run.txt".
    const std::filesystem::path file = InDataFolder(std::string(fileName) + ".txt");
    if (!Files::Write(file, content)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace Orvik::Common::Debug
