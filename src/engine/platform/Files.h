#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The player's data folder, and whole files.
namespace Engine::Files {

/// Made on first use. Unless it has been set, it is the user's own folder for this game.
const std::filesystem::path& DataFolder();
/// A `disposable` folder is one that nobody will miss after a power cut, so writes need not wait for the disk.
void SetDataFolder(const std::filesystem::path& folder, bool disposable = false);
bool IsDataFolderDisposable();

/// None when the file is absent or unreadable.
std::optional<std::string> Read(const std::filesystem::path& file);
/// Replaces the file in one step, making its folders: a reader sees the old content or the new. Logs a failure.
bool Write(const std::filesystem::path& file, std::string_view content);
bool Append(const std::filesystem::path& file, std::string_view content);

}  // namespace Engine::Files
