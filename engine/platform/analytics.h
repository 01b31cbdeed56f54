#pragma once
// The analytics service: started once at boot, then takes named events. The local service
// appends each event as one JSON line to a file in the data folder; nothing leaves the device.

#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void Start() = 0;
    virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& values = {}) = 0;
    virtual bool Started() const = 0;
};

class LocalAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";

    // An empty folder keeps no record (tests, or a data folder that could not be used).
    explicit LocalAnalytics(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {}

    // Idempotent: a second start writes nothing.
    void Start() override;
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& values = {}) override;
    bool Started() const override { return m_started; }

private:
    std::filesystem::path m_dataDir;
    bool m_started = false;
};

}  // namespace engine
