/*
 * Maps a resource path to a real file below the root, trying a fixed list of extensions in order,
 * and reads that file whole. LoadText goes through Resolve, so a refused path, a missing file and
 * a failed read all end as nullopt.
 */
#include "engine/core/resources.h"

#include <array>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path) const {
    if (path.empty() || m_root.empty()) return std::nullopt;
    // Resource paths stay inside the assets folder.
    const std::filesystem::path relative(path);
    if (relative.is_absolute()) return std::nullopt;
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    static constexpr std::array<std::string_view, 5> kExtensions{"", ".json", ".txt", ".csv", ".bytes"};
    std::error_code error;
    for (std::string_view extension : kExtensions) {
        std::filesystem::path candidate = m_root / relative;
        // The extension is appended, not swapped: "a.b" is tried as "a.b", then "a.b.json".
        candidate += extension;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    const auto file = Resolve(path);
    if (!file) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file is no failure here and loads as an empty string.
    if (in.bad()) return std::nullopt;
    return text.str();
}

}  // namespace engine
