#pragma once
// The engine's log: info, warning, error and exception entries with {0}-style messages.
// Entries go to every attached sink: the console (standard error), a file, a test capture.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level;
    std::string message;
};

std::string_view ToString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(const LogEntry&)>;

    template <class... Args>
    static void Info(std::string_view message, Args&&... args) {
        Write(LogLevel::Info, Format(message, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(std::string_view message, Args&&... args) {
        Write(LogLevel::Warning, Format(message, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(std::string_view message, Args&&... args) {
        Write(LogLevel::Error, Format(message, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Exception(std::string_view message, Args&&... args) {
        Write(LogLevel::Exception, Format(message, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string message);

    // Sinks are identified by the id AddSink returns.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // The console sink is on by default; a headless test run may silence it.
    static void SetConsoleEnabled(bool enabled);
    // Appends every entry to a file; an empty path closes the file sink. When the file reaches
    // maxBytes it is kept as "<path>.1" (replacing the older one) and a fresh file starts, so at
    // most two files of about maxBytes each are ever kept.
    static constexpr long kMaxFileBytes = 1024 * 1024;
    static bool SetFile(const std::string& path, long maxBytes = kMaxFileBytes);

private:
    template <class... Args>
    static std::string Format(std::string_view message, Args&&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(message);
        } else {
            return fmt::vformat(message, fmt::make_format_args(args...));
        }
    }
};

// Collects every entry written while it lives; tests read it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return m_entries; }
    bool Contains(LogLevel level, std::string_view message) const;
    int Count(LogLevel level, std::string_view message) const;
    int Count(LogLevel level) const;
    void Clear() { m_entries.clear(); }

private:
    std::vector<LogEntry> m_entries;
    int m_sinkId;
};

}  // namespace engine
