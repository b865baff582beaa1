/*
 * Finds the player's data folder and reads, replaces or extends whole files through raw
 * descriptors. Write fills a draft beside the target and renames it over the target, while Append
 * adds to the file in place; both go through Put, which makes the parent folders. SetDataFolder
 * replaces the shared folder state that DataFolder otherwise fills in on first use.
 */
#include "engine/platform/Files.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;

// The device outlives a run of the game, so this is no per-run state.
fs::path dataFolder;
bool dataFolderMade = false;
bool dataFolderDisposable = false;

fs::path UserFolder() {
    char* path = SDL_GetPrefPath("", "Brimwald");
    const fs::path folder = path ? path : "Brimwald";
    SDL_free(path);
    return folder;
}

/// On failure `errno` says why.
bool Put(const fs::path& file, std::string_view content, int flags, bool waitForDisk) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, 0644);
    if (descriptor < 0) return false;
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        // A signal can interrupt a write before a byte has gone out; that is tried again, and a
        // short write goes on with the rest.
        if (written < 0 && errno != EINTR) break;
        if (written > 0) content.remove_prefix(written);
    }
    const bool whole = content.empty() && (!waitForDisk || fsync(descriptor) == 0);
    // close comes first in the test, so the descriptor is freed even when the content is not
    // whole.
    return close(descriptor) == 0 && whole;
}

bool Failed(const fs::path& file) {
    Log::Error(fmt::format("Cannot write {}: {}", file.string(), std::strerror(errno)));
    return false;
}

}  // namespace

const fs::path& DataFolder() {
    if (dataFolder.empty()) dataFolder = UserFolder();
    std::error_code ignored;
    // Creation is tried once for each folder that is set, even if it fails.
    if (!std::exchange(dataFolderMade, true)) fs::create_directories(dataFolder, ignored);
    return dataFolder;
}

void SetDataFolder(const fs::path& folder, bool disposable) {
    dataFolder = folder;
    dataFolderMade = false;
    dataFolderDisposable = disposable;
}

bool IsDataFolderDisposable() {
    return dataFolderDisposable;
}

std::optional<std::string> Read(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string content;
    char block[16384];
    ssize_t count = 0;
    while ((count = read(descriptor, block, sizeof block)) > 0) content.append(block, count);
    close(descriptor);
    if (count < 0) return std::nullopt;
    return content;
}

bool Write(const fs::path& file, std::string_view content) {
    const std::string draft = file.string() + ".draft";
    // The draft is on the disk before the rename, or a power cut could leave the final name on
    // missing content.
    if (Put(draft, content, O_TRUNC, !dataFolderDisposable) && rename(draft.c_str(), file.c_str()) == 0) return true;
    // Logged before unlink, which may change errno.
    Failed(file);
    unlink(draft.c_str());
    return false;
}

bool Append(const fs::path& file, std::string_view content) {
    return Put(file, content, O_APPEND, false) || Failed(file);
}

}  // namespace Engine::Files
