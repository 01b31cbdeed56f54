#pragma once
// Preferences: integer, float and string values by key, kept in a small readable JSON file in
// the data folder. Save() writes atomically (temporary file, flush, rename, flush of the folder);
// the temporary and probe files have names of their own process, so two games on one folder
// never take each other's. A prefs.json that is a link is written where it leads.
// A damaged file reads as defaults and is moved aside with a warning, so it is never silently
// overwritten; a single stored value that cannot be used (out of range, of another kind than
// asked for, stored twice) reads as its default with a warning and a copy of the file kept aside.

#include <filesystem>
#include <map>
#include <set>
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
    // False when the data folder could not be created or written, or the file could not be read.
    bool Usable() const { return m_usable; }

    bool HasKey(const std::string& key) const { return m_values.contains(key); }
    // A whole float in int range reads as that int. A value of another kind reads as the
    // default and is reported (see ReportBadValue); so are the other getters.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    // An int reads as the float.
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value) {
        m_values[key] = value;
        m_unsaved = true;
    }
    // A value that is not a finite number is refused with a warning; the old value stays.
    void SetFloat(const std::string& key, float value);
    // Text that is not valid UTF-8 is repaired (U+FFFD for each bad byte) with a warning.
    void SetString(const std::string& key, std::string value);
    void DeleteKey(const std::string& key) {
        m_values.erase(key);
        m_unsaved = true;
    }
    void DeleteAll() {
        m_values.clear();
        m_unsaved = true;
    }

    // A stored value its reader cannot use: one warning per key, and the file as it was read is
    // copied aside once, so the next save cannot lose what it held.
    void ReportBadValue(const std::string& key, const std::string& problem) const;

    // Writes every value to disk; false when it could not. The values stay in memory and the
    // next save tries again; only the first of a run of failed saves writes an error line.
    bool Save();
    // What went wrong in the last save; empty when it stored the values. A save that failed
    // for a moment is forgotten once a later one succeeds.
    const std::string& SaveFailure() const { return m_saveFailure; }
    // True when nothing was set since the values were last read or saved.
    bool Stored() const { return !m_unsaved; }
    // Reads the file again, replacing the values in memory.
    void Reload();

    // Called after each change that preferences make to the files of a data folder (a save, a
    // damaged file moved aside, a copy kept aside), for a platform that keeps the folder in
    // another storage too (the browser's). One for the process; nullptr: none.
    using FilesChangedHook = void (*)();
    static void SetFilesChangedHook(FilesChangedHook hook);

private:
    void Load();
    bool CheckWritable();
    bool FailSave(const std::string& message);
    // The file a save replaces: prefs.json, or where it leads when it is a link.
    std::filesystem::path StoredFile() const;
    // A free name beside the file: prefs.json.damaged-<time>[-n].
    std::filesystem::path AsidePath() const;
    void SetAsideDamaged(const std::string& reason);
    void KeepCopyAside() const;

    std::filesystem::path m_dataDir;
    std::map<std::string, Value> m_values;
    bool m_usable = true;
    bool m_unsaved = false;
    std::string m_saveFailure;
    // Reports since the file was last read or written: each key warns once, one copy is kept.
    mutable std::set<std::string> m_reportedKeys;
    mutable bool m_copyKept = false;
};

}  // namespace engine
