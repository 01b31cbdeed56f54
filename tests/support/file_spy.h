#pragma once
// FileSpy: the test process's own fsync and rename calls, in the order they were made, for
// tests of what a save does at the file layer. A spy can make the next flushes fail (a disk full
// for a moment) or run a step inside the next flush (another game saving at the same time).
// Without a spy both calls go straight to the system.

#include <functional>
#include <string>
#include <vector>

namespace test_support {

struct FileCall {
    enum class Kind { Flush, Rename };
    Kind kind;
    std::string path;  // the flushed file or folder, or the renamed file
    std::string to;    // a rename's new name
};

class FileSpy {
public:
    // One spy at a time.
    FileSpy();
    ~FileSpy();
    FileSpy(const FileSpy&) = delete;
    FileSpy& operator=(const FileSpy&) = delete;

    const std::vector<FileCall>& Calls() const { return m_calls; }
    // The next `count` flushes of paths containing `pathPart` fail with `error` and flush
    // nothing.
    void FailNextFlushes(int count, int error, std::string pathPart = {});
    // Runs `step` inside the next flush of a file (not a folder), before the flush itself.
    void DuringNextFileFlush(std::function<void()> step) { m_duringFlush = std::move(step); }

    // Called by the interposed system calls.
    int OnFlush(int fd, int (*flush)(int));
    void OnRename(const char* from, const char* to);

private:
    std::vector<FileCall> m_calls;
    int m_failures = 0;
    int m_failureError = 0;
    std::string m_failurePathPart;
    std::function<void()> m_duringFlush;
};

}  // namespace test_support
