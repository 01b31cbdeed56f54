#pragma once
// DataFolderLock: one game at a time on a data folder. Two games saving into one folder would
// take turns replacing each other's progress, so a second one is told that the folder is in use.
// The lock is the system's advisory lock on the folder itself and goes with the process, so a
// game that was killed never leaves the folder locked. A file system without such locks (the
// browser's storage) is used unlocked.

#include <filesystem>

namespace engine {

class DataFolderLock {
public:
    // Takes the lock on an existing folder; a folder that cannot be opened is left to the
    // preferences to report.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // True when another game holds the folder.
    bool InUse() const { return m_inUse; }

private:
    int m_fd = -1;
    bool m_inUse = false;
};

}  // namespace engine
