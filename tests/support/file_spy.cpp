/*
 * Defines fsync and rename inside the test program, so its own calls land here first and then go
 * on to the system's versions. While a FileSpy lives, the wrappers reach it through one global
 * pointer and it records each call before the real one runs.
 */
#include "tests/support/file_spy.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <stdexcept>

namespace test_support {

namespace {

FileSpy* g_spy = nullptr;

// RTLD_NEXT skips this program's own definition; finding that one again would make the wrapper
// call itself without end.
template <class Function>
Function RealCall(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::string PathOf(int fd) {
    char target[PATH_MAX];
    // readlink writes no terminating zero, so the returned length bounds the string.
    const ssize_t length = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
    return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
}

}  // namespace

FileSpy::FileSpy() {
    if (g_spy) throw std::logic_error("one FileSpy at a time");
    g_spy = this;
}

FileSpy::~FileSpy() { g_spy = nullptr; }

void FileSpy::FailNextFlushes(int count, int error, std::string pathPart) {
    m_failures = count;
    m_failureError = error;
    m_failurePathPart = std::move(pathPart);
}

int FileSpy::OnFlush(int fd, int (*flush)(int)) {
    const std::string path = PathOf(fd);
    m_calls.push_back({FileCall::Kind::Flush, path, {}});
    struct stat info {};
    if (m_duringFlush && fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // The step may save too, and flush again.
        const std::function<void()> step = std::move(m_duringFlush);
        // Cleared before the step runs, so that a flush made by the step doesn't start it again.
        m_duringFlush = nullptr;
        step();
    }
    // Checked after the step: with a count of 1, a matching flush inside the step takes the
    // failure and the outer one goes through.
    if (m_failures > 0 && path.find(m_failurePathPart) != std::string::npos) {
        --m_failures;
        errno = m_failureError;
        return -1;
    }
    return flush(fd);
}

void FileSpy::OnRename(const char* from, const char* to) { m_calls.push_back({FileCall::Kind::Rename, from, to}); }

}  // namespace test_support

// The system's own calls, watched while a spy lives.
extern "C" int fsync(int fd) {
    static const auto real = test_support::RealCall<int (*)(int)>("fsync");
    return test_support::g_spy ? test_support::g_spy->OnFlush(fd, real) : real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real = test_support::RealCall<int (*)(const char*, const char*)>("rename");
    if (test_support::g_spy) test_support::g_spy->OnRename(from, to);
    return real(from, to);
}
