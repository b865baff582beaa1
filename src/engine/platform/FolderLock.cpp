#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Engine {

// Locking the folder itself works even where no file can be made.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : m_Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_Descriptor < 0) throw std::system_error(errno, std::generic_category(), "Cannot use " + folder.string());
    if (flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_Descriptor);
        throw std::runtime_error("Another copy of the game is using " + folder.string());
    }
}

FolderLock::~FolderLock() {
    close(m_Descriptor);
}

}  // namespace Engine
