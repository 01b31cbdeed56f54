/*
 * Keeps preferences in a map in memory and mirrors them in one JSON file in the data folder.
 * Construction creates the folder, proves that files can be written, renamed and removed there,
 * and then loads; a failure clears m_usable, after which Save refuses to write. Getters and
 * setters touch only the map, and Save writes it to a new file that is renamed over the old one.
 * Damaged files are moved aside and files with single bad values are copied aside. The file
 * helpers report failure through errno, so its value must survive their cleanup.
 */
#include "engine/core/prefs.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

// Must run before any other system call, which could overwrite errno.
std::string LastSystemError() { return std::strerror(errno); }

// The text with each byte outside a well-formed UTF-8 sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text) {
    std::string repaired;
    // Enough for valid text; each bad byte grows from one byte to three, so "a", 0xFF, "b" goes
    // from three bytes to five.
    repaired.reserve(text.size());
    for (size_t offset = 0; offset < text.size();) {
        const size_t start = offset;
        const char32_t code = utf8::Next(text, offset);
        // A bad byte decodes alone as U+FFFD; a real U+FFFD takes three bytes.
        if (code == utf8::kReplacement && offset - start == 1)
            repaired += "\xEF\xBF\xBD";
        else
            repaired += text.substr(start, offset - start);
    }
    return repaired;
}

// A name beside `base` that no other save, of this game or of another one on the same folder,
// is using: base-<process>-<n>, created here and open for writing; -1 when none could be made.
int CreateUniqueFile(const std::filesystem::path& base, std::filesystem::path& path) {
    // One counter serves every call in the process and is atomic, so two threads saving at once
    // get different numbers.
    static std::atomic<unsigned> counter{0};
    while (true) {
        path = base;
        path += fmt::format("-{0}-{1}", ::getpid(), counter++);
        // O_EXCL refuses a name that exists, and the loop then tries the next number. On any other
        // error `path` still holds the last name tried, which callers put in their message.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
}

// Writes `text` into a new file beside `base` and flushes it; false (errno set) when it cannot.
bool WriteNewFileDurably(const std::filesystem::path& base, const std::string& text, std::filesystem::path& path) {
    const int fd = CreateUniqueFile(base, path);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < text.size()) {
        // A write may take only part of the text, so the loop continues from the bytes already
        // accepted.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so it is reported as a full disk. The cause is
            // saved because close may change errno. The partial file stays; removing it is up to
            // the caller, who has its path.
            const int cause = n < 0 ? errno : ENOSPC;
            ::close(fd);
            errno = cause;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    // When the flush fails its error is the one to report, even if close then sets another. When
    // only close fails, errno is already right.
    const int cause = errno;
    const bool closed = ::close(fd) == 0;
    if (!synced) errno = cause;
    return synced && closed;
}

// Makes a rename in the folder survive a power cut. A file system that cannot flush a folder
// (EINVAL) has nothing more to do.
bool SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    // Kept across close so that the caller's message names the reason the flush failed.
    const int cause = errno;
    ::close(fd);
    errno = cause;
    return synced;
}

std::string Describe(const Prefs::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return fmt::format("the text \"{0}\"", *text);
    if (const auto* number = std::get_if<float>(&value)) return fmt::format("{0}", *number);
    return std::to_string(std::get<int>(value));
}

// The stored JSON value as a preference, or why it cannot be one; nullopt for a kind the file
// must not hold at all (the file is then damaged).
std::optional<std::variant<Prefs::Value, std::string>> ReadValue(const nlohmann::json& value) {
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    // Unsigned must be tested first, because is_number_integer is true for unsigned values too.
    // Read as int64_t, 18446744073709551615 would turn into -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(kMax))
            return fmt::format("{0} is out of the int range", value.dump());
        return Prefs::Value(value.get<int>());
    }
    if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        if (number < kMin || number > kMax) return fmt::format("{0} is out of the int range", value.dump());
        return Prefs::Value(static_cast<int>(number));
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Written as a negated <= so that NaN is refused as well. 1e39 fits a double but exceeds
        // the largest float, about 3.4e38, and narrowing it would be undefined.
        if (!(std::abs(number) <= std::numeric_limits<float>::max()))
            return fmt::format("{0} is out of the float range", value.dump());
        return Prefs::Value(static_cast<float>(number));
    }
    if (value.is_string()) return Prefs::Value(value.get<std::string>());
    return std::nullopt;
}

// Shared by all Prefs objects; null means nobody is told.
Prefs::FilesChangedHook g_filesChanged = nullptr;

void FilesChanged() {
    if (g_filesChanged) g_filesChanged();
}

}  // namespace

// Replaces the earlier hook; null turns the notices off. The hook runs inside the call that
// changed the files: a completed save, a damaged file moved aside or a copy kept.
void Prefs::SetFilesChangedHook(FilesChangedHook hook) { g_filesChanged = hook; }

Prefs::Prefs(std::filesystem::path dataDir) : m_dataDir(std::move(dataDir)) {
    // With no folder the preferences live in memory only: nothing is loaded, and Save succeeds
    // without writing.
    if (m_dataDir.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(m_dataDir, error);
    if (error || !std::filesystem::is_directory(m_dataDir)) {
        m_usable = false;
        Log::Error("Data folder {0} is not usable: {1}", m_dataDir.string(),
                   error ? error.message() : "not a folder");
        return;
    }
    if (!CheckWritable()) return;
    Load();
}

// A save must be possible before anything is played: a temporary file written, renamed and
// removed.
bool Prefs::CheckWritable() {
    std::filesystem::path probe;
    std::error_code error;
    std::string problem;
    std::filesystem::path renamed;
    if (!WriteNewFileDurably(m_dataDir / (std::string(kFileName) + ".probe"), "probe\n", probe)) {
        problem = fmt::format("cannot write {0}: {1}", probe.string(), LastSystemError());
    } else {
        // Uses the same steps as Save, a flushed new file and then a rename, so a folder that
        // allows only one of them is found here.
        renamed = probe;
        renamed += "-renamed";
        std::filesystem::rename(probe, renamed, error);
        if (error) problem = fmt::format("cannot rename {0}: {1}", probe.string(), error.message());
    }
    std::error_code ignored;
    // After a successful rename this name is gone and the call does nothing; after a failed write
    // or rename it clears what is left.
    std::filesystem::remove(probe, ignored);
    // remove returns false both on an error and when the file is not there, so a renamed probe
    // that has vanished counts as a problem too.
    if (problem.empty() && !std::filesystem::remove(renamed, error))
        problem = fmt::format("cannot remove {0}: {1}", renamed.string(), error.message());
    if (problem.empty()) return true;
    m_usable = false;
    Log::Error("Data folder {0} is not usable: {1}", m_dataDir.string(), problem);
    return false;
}

std::filesystem::path Prefs::FilePath() const { return m_dataDir.empty() ? m_dataDir : m_dataDir / kFileName; }

// A stored float is accepted when it is whole and in range: 3.0 reads as 3, while 2.5 is reported
// and gives the default. The upper bound is strict because 2147483647 has no exact float; the
// nearest is 2147483648, which would overflow the cast.
int Prefs::GetInt(const std::string& key, int defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    if (const int* value = std::get_if<int>(&it->second)) return *value;
    const float* number = std::get_if<float>(&it->second);
    if (number && std::trunc(*number) == *number && *number >= -2147483648.0f && *number < 2147483648.0f)
        return static_cast<int>(*number);
    ReportBadValue(key, fmt::format("{0} is not a whole number in the int range", Describe(it->second)));
    return defaultValue;
}

// An int is converted, and above 2^24 it may be rounded: 16777217 reads as 16777216.
float Prefs::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    if (const float* value = std::get_if<float>(&it->second)) return *value;
    if (const int* value = std::get_if<int>(&it->second)) return static_cast<float>(*value);
    ReportBadValue(key, fmt::format("{0} is not a number", Describe(it->second)));
    return defaultValue;
}

// Numbers are not turned into text; they are reported and the default is returned.
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    if (const std::string* value = std::get_if<std::string>(&it->second)) return *value;
    ReportBadValue(key, fmt::format("{0} is not a text", Describe(it->second)));
    return defaultValue;
}

// Drops changes that were not saved. A folder already found unusable is not read again, and the
// map then stays empty.
void Prefs::Reload() {
    m_values.clear();
    m_unsaved = false;
    if (!m_dataDir.empty() && m_usable) Load();
}

void Prefs::Load() {
    // Each load starts its reports afresh, so a value that is still bad is logged again and may
    // have a new copy kept.
    m_reportedKeys.clear();
    m_copyKept = false;
    const std::filesystem::path file = FilePath();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // No file yet is the normal first start: the map stays as it is and saving remains possible.
    if (status.type() == std::filesystem::file_type::not_found) return;
    // Never opened unless it is a plain file: a pipe would block the start for ever.
    std::ifstream in;
    if (status.type() == std::filesystem::file_type::regular) in.open(file, std::ios::binary);
    if (!in.is_open()) {
        m_usable = false;
        Log::Error("Preferences file {0} cannot be read{1}; progress will not be saved this run", file.string(),
                   status.type() == std::filesystem::file_type::regular ? "" : " (it is not a regular file)");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A key written twice would silently read as its last value.
    std::set<std::string> keys;
    std::set<std::string> repeated;
    // Depth 1 limits the check to keys of the outermost object. Returning true keeps every parsed
    // element, so the callback only observes.
    const auto noteKey = [&keys, &repeated](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (depth == 1 && event == nlohmann::json::parse_event_t::key && !keys.insert(parsed.get<std::string>()).second)
            repeated.insert(parsed.get<std::string>());
        return true;
    };
    // The final false makes a syntax error give a discarded value instead of an exception.
    nlohmann::json json = nlohmann::json::parse(text.str(), noteKey, false);
    if (json.is_discarded() || !json.is_object()) {
        SetAsideDamaged(json.is_discarded() ? "not valid JSON" : "not a JSON object");
        return;
    }
    // Filled apart from m_values, so a damaged entry found halfway leaves no partly loaded
    // preferences.
    std::map<std::string, Value> values;
    // Reported only after the loop, because a report copies the file aside, and a later entry may
    // still show the whole file to be damaged and move it.
    std::vector<std::pair<std::string, std::string>> refused;
    for (const auto& [key, value] : json.items()) {
        auto read = ReadValue(value);
        if (!read) {
            // An array, object, boolean or null condemns the whole file, unlike a number out of
            // range, which costs only its own key.
            SetAsideDamaged("the value of \"" + key + "\" is not an int, float or string");
            return;
        }
        // With {"a": 1, "a": 2} neither value is taken: "a" is refused and reads as its default.
        if (repeated.contains(key))
            refused.emplace_back(key, "it is stored more than once");
        else if (auto* problem = std::get_if<std::string>(&*read))
            refused.emplace_back(key, std::move(*problem));
        else
            values[key] = std::get<Value>(std::move(*read));
    }
    m_values = std::move(values);
    for (const auto& [key, problem] : refused) ReportBadValue(key, problem);
}

std::filesystem::path Prefs::AsidePath() const {
    const std::filesystem::path file = FilePath();
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    // A copy kept aside earlier in the same second is never replaced.
    std::filesystem::path aside;
    std::error_code error;
    // The empty path forces the first pass. If ".damaged-1000" exists the next names are
    // ".damaged-1000-1", ".damaged-1000-2" and so on. An error from exists reads as false and ends
    // the search.
    for (int copy = 0; aside.empty() || std::filesystem::exists(aside, error); ++copy) {
        aside = file;
        aside += copy > 0 ? fmt::format(".damaged-{}-{}", stamp, copy) : fmt::format(".damaged-{}", stamp);
    }
    return aside;
}

void Prefs::SetAsideDamaged(const std::string& reason) {
    const std::filesystem::path file = FilePath();
    const std::filesystem::path aside = AsidePath();
    std::error_code error;
    // After a successful move m_usable is untouched, so the next Save can write a new file under
    // the old name.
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
    FilesChanged();
}

// Save writes only what the map holds, so entries refused at load would vanish from the file; the
// copy preserves them. One copy per load is enough for all bad keys. A failed copy leaves
// m_copyKept false, so the next bad key tries again.
void Prefs::KeepCopyAside() const {
    if (m_copyKept || m_dataDir.empty()) return;
    const std::filesystem::path file = FilePath();
    std::error_code error;
    // Values may exist only in memory so far, and then there is nothing to copy.
    if (!std::filesystem::is_regular_file(file, error)) return;
    const std::filesystem::path aside = AsidePath();
    m_copyKept = std::filesystem::copy_file(file, aside, error);
    if (!m_copyKept) {
        Log::Error("Preferences file {0} could not be copied to {1}: {2}", file.string(), aside.string(),
                   error.message());
        return;
    }
    Log::Warning("Preferences file {0} is kept as {1} as it was read", file.string(), aside.string());
    FilesChanged();
}

void Prefs::ReportBadValue(const std::string& key, const std::string& problem) const {
    // A key is reported once per load, so a getter called repeatedly does not fill the log.
    if (!m_reportedKeys.insert(key).second) return;
    Log::Warning("Preference {0} is unusable ({1}); it reads as its default", key, problem);
    KeepCopyAside();
}

void Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no infinities or NaN: such a value would read back as a damaged file.
    if (!std::isfinite(value)) {
        Log::Warning("Preference {0} not set: {1} is not a finite number", key, value);
        return;
    }
    // Changes memory only; the value reaches the file with the next Save.
    m_values[key] = value;
    m_unsaved = true;
}

void Prefs::SetString(const std::string& key, std::string value) {
    std::string repaired = RepairUtf8(value);
    if (repaired != value)
        Log::Warning("Preference {0}: the text is not valid UTF-8; each bad byte is kept as U+FFFD", key);
    m_values[key] = std::move(repaired);
    m_unsaved = true;
}

// Logs only the first of a row of failures, since m_saveFailure stays set until a save succeeds.
// Every failure still returns false, and the temporary file is the caller's to remove.
bool Prefs::FailSave(const std::string& message) {
    if (m_saveFailure.empty())
        Log::Error("Preferences not saved: {0}; the values stay in memory and the next save tries again", message);
    m_saveFailure = message;
    return false;
}

std::filesystem::path Prefs::StoredFile() const {
    const std::filesystem::path file = FilePath();
    std::error_code error;
    if (!std::filesystem::is_symlink(file, error)) return file;
    // A linked file is replaced where the link leads, so the link stays.
    const std::filesystem::path target = std::filesystem::weakly_canonical(file, error);
    return error ? file : target;
}

// The order matters: the new text is flushed before the rename, so the file's name never points to
// unwritten data, and the folder is flushed after it, so the rename itself lasts. Until the
// rename, the old file is untouched.
bool Prefs::Save() {
    if (m_dataDir.empty()) {
        m_unsaved = false;
        return true;
    }
    if (!m_usable) {
        Log::Error("Preferences not saved: the data folder {0} is not usable", m_dataDir.string());
        return false;
    }
    // Keys in their map order, each set in logarithmic time: a save stays linear in the keys.
    nlohmann::json json = nlohmann::json::object();
    // A float is stored as a double: 0.1f is written as 0.10000000149011612 and narrows back to
    // the same float. A whole float keeps its point, 3.0, and so loads as a float again.
    for (const auto& entry : m_values)
        std::visit([&json, &entry](const auto& v) { json[entry.first] = v; }, entry.second);
    // Every string is valid UTF-8 already; the replacing dump only guards keys.
    const std::string text = json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    const std::filesystem::path file = StoredFile();
    // The temporary file sits beside the resolved target, since a rename cannot cross file
    // systems.
    std::filesystem::path base = file;
    base += ".tmp";
    std::filesystem::path temporary;
    std::error_code error;
    if (!WriteNewFileDurably(base, text, temporary)) {
        // Read before the removal below, which may change errno.
        const std::string cause = LastSystemError();
        std::filesystem::remove(temporary, error);
        return FailSave(fmt::format("cannot write {0}: {1}", temporary.string(), cause));
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Taken first because remove reuses `error`.
        const std::string cause = error.message();
        std::filesystem::remove(temporary, error);
        return FailSave(fmt::format("cannot replace {0}: {1}", file.string(), cause));
    }
    // If this flush fails the new file is already in place, but m_unsaved keeps its value and the
    // caller is told of a failure, so a later save can write it again.
    const std::filesystem::path folder = file.parent_path();
    if (!SyncFolder(folder))
        return FailSave(fmt::format("cannot flush the folder {0}: {1}", folder.string(), LastSystemError()));
    // Clearing the failure lets the next one be logged again.
    m_saveFailure.clear();
    m_unsaved = false;
    FilesChanged();
    return true;
}

}  // namespace engine
