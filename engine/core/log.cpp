#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSinkId = 1;
    bool console = true;
    std::FILE* file = nullptr;
};

LogState& State() {
    static LogState state;
    return state;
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
            std::fprintf(state.file, "[%s] %s\n", ToString(level).data(), message.c_str());
            std::fflush(state.file);
        }
        sinks.reserve(state.sinks.size());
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

bool Log::SetFile(const std::string& path) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
    if (path.empty()) return true;
    state.file = std::fopen(path.c_str(), "a");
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
