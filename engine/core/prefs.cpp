#include "engine/core/prefs.h"

#include "engine/core/log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {

namespace {

bool WriteFileDurably(const std::filesystem::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

}  // namespace

Prefs::Prefs(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {
    if (m_dataDir.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(m_dataDir, error);
    if (error || !std::filesystem::is_directory(m_dataDir)) {
        m_usable = false;
        Log::Error("Data folder {0} is not usable: {1}", m_dataDir.string(),
                   error ? error.message() : "not a folder");
        return;
    }
    Load();
}

std::filesystem::path Prefs::FilePath() const { return m_dataDir.empty() ? m_dataDir : m_dataDir / kFileName; }

int Prefs::GetInt(const std::string& key, int defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : defaultValue;
}

void Prefs::Reload() {
    m_values.clear();
    if (!m_dataDir.empty() && m_usable) Load();
}

void Prefs::Load() {
    const std::filesystem::path file = FilePath();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        m_usable = false;
        Log::Error("Preferences file {0} cannot be read; progress will not be saved this run", file.string());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        SetAsideDamaged(json.is_discarded() ? "not valid JSON" : "not a JSON object");
        return;
    }
    std::map<std::string, Value> values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_number_integer() && value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX)
            values[key] = value.get<int>();
        else if (value.is_number_float())
            values[key] = value.get<float>();
        else if (value.is_string())
            values[key] = value.get<std::string>();
        else {
            SetAsideDamaged("the value of \"" + key + "\" is not an int, float or string");
            return;
        }
    }
    m_values = std::move(values);
}

void Prefs::SetAsideDamaged(const std::string& reason) {
    const std::filesystem::path file = FilePath();
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    // A copy kept aside earlier in the same second is never replaced.
    std::filesystem::path aside;
    std::error_code error;
    for (int copy = 0; aside.empty() || std::filesystem::exists(aside, error); ++copy) {
        aside = file;
        aside += copy > 0 ? fmt::format(".damaged-{}-{}", stamp, copy) : fmt::format(".damaged-{}", stamp);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        // Keep the damaged file where it is and refuse to write over it.
        m_usable = false;
        Log::Error("Preferences file {0} is damaged ({1}) and could not be moved aside: {2}; "
                   "progress will not be saved this run", file.string(), reason, error.message());
        return;
    }
    Log::Warning("Preferences file {0} is damaged ({1}); kept as {2}, starting from defaults",
                 file.string(), reason, aside.string());
}

void Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no infinities or NaN: such a value would read back as a damaged file.
    if (!std::isfinite(value)) {
        Log::Warning("Preference {0} not set: {1} is not a finite number", key, value);
        return;
    }
    m_values[key] = value;
}

bool Prefs::Save() {
    if (m_dataDir.empty()) return true;
    if (!m_usable) {
        Log::Error("Preferences not saved: the data folder {0} is not usable", m_dataDir.string());
        return false;
    }
    nlohmann::json json = nlohmann::json::object();
    for (const auto& entry : m_values)
        std::visit([&json, &entry](const auto& v) { json[entry.first] = v; }, entry.second);
    const std::filesystem::path file = FilePath();
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::error_code error;
    if (!WriteFileDurably(temporary, json.dump(2) + "\n")) {
        Log::Error("Preferences not saved: cannot write {0}", temporary.string());
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Error("Preferences not saved: cannot replace {0}: {1}", file.string(), error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace engine
