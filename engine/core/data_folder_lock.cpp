/*
 * Opens the folder and tries an exclusive lock without waiting; only EWOULDBLOCK counts as in use,
 * and the descriptor stays open because closing it drops the lock.
 */
#include "engine/core/data_folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    m_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_fd < 0) return;
    int locked = 0;
    do locked = ::flock(m_fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    m_inUse = locked != 0 && errno == EWOULDBLOCK;
}

DataFolderLock::~DataFolderLock() {
    if (m_fd >= 0) ::close(m_fd);
}

}  // namespace engine
