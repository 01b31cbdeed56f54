/*
 * Appends events to a file in the data folder as one JSON object per line, dropping those that
 * come before Start.
 */
#include "engine/platform/analytics.h"

#include "engine/core/log.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

namespace engine {

void LocalAnalytics::Start() {
    if (m_started) return;
    // Set before the call below, since LogEvent drops events while this is false.
    m_started = true;
    LogEvent("session_start");
}

void LocalAnalytics::LogEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    if (!m_started || m_dataDir.empty()) return;
    nlohmann::ordered_json line;
    line["event"] = name;
    line["time"] = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch()).count();
    // A value keyed "event" or "time" replaces the field set above.
    for (const auto& [key, value] : values) line[key] = value;
    std::ofstream out(m_dataDir / kFileName, std::ios::app);
    if (!out) {
        Log::Warning("Analytics: cannot append to {0}", (m_dataDir / kFileName).string());
        return;
    }
    out << line.dump() << '\n';
}

}  // namespace engine
