#pragma once

#include <filesystem>

namespace Engine {

/// Keeps other copies of the game out of a data folder. The system lets go when the process ends, however it ends.
class FolderLock {
public:
    /// Throws `std::runtime_error` when another copy holds the folder, or there is no such folder.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int m_Descriptor;
};

}  // namespace Engine
