#pragma once
// Preferences: integer, float and string values by key, kept in a small readable JSON file in
// the data folder. Save() writes atomically (temporary file, flush, rename). A damaged file reads
// as defaults and is moved aside with a warning, so it is never silently overwritten.

#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Prefs {
public:
    using Value = std::variant<int, float, std::string>;

    // An empty folder keeps the values in memory only (tests).
    explicit Prefs(std::filesystem::path dataDir = {});

    static constexpr const char* kFileName = "prefs.json";
    std::filesystem::path FilePath() const;
    // False when the data folder could not be created or the file could not be read.
    bool Usable() const { return m_usable; }

    bool HasKey(const std::string& key) const { return m_values.contains(key); }
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value) { m_values[key] = value; }
    // A value that is not a finite number is refused with a warning; the old value stays.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value) { m_values[key] = std::move(value); }
    void DeleteKey(const std::string& key) { m_values.erase(key); }
    void DeleteAll() { m_values.clear(); }

    // Writes every value to disk; false (with an error line) when it could not.
    bool Save();
    // Reads the file again, replacing the values in memory.
    void Reload();

private:
    void Load();
    void SetAsideDamaged(const std::string& reason);

    std::filesystem::path m_dataDir;
    std::map<std::string, Value> m_values;
    bool m_usable = true;
};

}  // namespace engine
