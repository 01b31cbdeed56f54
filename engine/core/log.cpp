/*
 * Keeps one process-wide log state behind a mutex and sends each entry to standard error, the file
 * and the attached sinks, in that order. The console and file are written under the lock; the
 * sinks are called after it is released, on the thread that wrote the entry. The size of the file
 * is counted as entries are added, and reaching the limit triggers the rotation. LogCapture is a
 * sink that stays attached as long as its object lives.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSinkId = 1;
    bool console = true;
    std::FILE* file = nullptr;
    std::string path;
    long size = 0;  // bytes in the file
    long maxBytes = Log::kMaxFileBytes;
};

// Built on first use, so logging from another file's static initialiser works too.
LogState& State() {
    static LogState state;
    return state;
}

// Keeps the file bounded: the full file becomes "<path>.1", replacing the one before, and a
// fresh file starts. Called with the state locked.
void RotateFile(LogState& state) {
    std::fclose(state.file);
    const std::string old = state.path + ".1";
    std::rename(state.path.c_str(), old.c_str());
    state.file = std::fopen(state.path.c_str(), "w");
    state.size = 0;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "unknown";
}

void Log::Write(LogLevel level, std::string message) {
    LogState& state = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(state.mutex);
        if (state.console) std::fprintf(stderr, "[%s] %s\n", ToString(level).data(), message.c_str());
        if (state.file) {
            const int written = std::fprintf(state.file, "[%s] %s\n", ToString(level).data(), message.c_str());
            // Flushed per entry, so what was logged survives if the process then crashes.
            std::fflush(state.file);
            // A failed fprintf returns a negative count, which must not shrink the size.
            state.size += std::max(written, 0);
            // Checked after writing, so a file may pass its limit by part of one entry: at 95 of
            // 100 bytes, "[info] hi" with its newline adds 10 and the file rotates at 105.
            if (state.size >= state.maxBytes) RotateFile(state);
        }
        sinks.reserve(state.sinks.size());
        // Copied so the sinks can run unlocked; a sink that logs or removes itself would otherwise
        // lock the mutex twice.
        for (auto& [id, sink] : state.sinks) sinks.push_back(sink);
    }
    const LogEntry entry{level, std::move(message)};
    for (auto& sink : sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    const int id = state.nextSinkId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.console = enabled;
}

bool Log::SetFile(const std::string& path, long maxBytes) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
    state.path = path;
    state.maxBytes = std::max(maxBytes, 1L);
    if (path.empty()) return true;
    state.file = std::fopen(path.c_str(), "a");
    if (!state.file) return false;
    // What an existing file already holds counts towards the limit.
    std::fseek(state.file, 0, SEEK_END);
    state.size = std::ftell(state.file);
    if (state.size >= state.maxBytes) RotateFile(state);
    // Rotation may have failed to open the fresh file.
    return state.file != nullptr;
}

LogCapture::LogCapture()
    : m_sinkId(Log::AddSink([this](const LogEntry& entry) { m_entries.push_back(entry); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(m_sinkId); }

bool LogCapture::Contains(LogLevel level, std::string_view message) const {
    return Count(level, message) > 0;
}

int LogCapture::Count(LogLevel level, std::string_view message) const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.message == message;
    }));
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
