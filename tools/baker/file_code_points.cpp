/*
 * Decodes a whole file as UTF-8 into an ordered set, where repeats collapse into one.
 */
#include "tools/baker/file_code_points.h"

#include "engine/core/utf8.h"

#include <fstream>
#include <sstream>

std::optional<std::set<char32_t>> CodePointsOfFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    const std::string bytes = text.str();
    std::set<char32_t> codes;
    // Next has to advance offset itself, as the loop has no step of its own.
    for (size_t offset = 0; offset < bytes.size();) codes.insert(engine::utf8::Next(bytes, offset));
    return codes;
}
