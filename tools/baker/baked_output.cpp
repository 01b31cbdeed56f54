/*
 * Writes the baker's files and messages. Write failures go through Failed, whose 1 is handed up as
 * the exit status.
 */
#include "tools/baker/baked_output.h"

#include <fmt/format.h>

#include <cstdio>
#include <fstream>
#include <sstream>

void Warn(std::string_view message) { fmt::print(stderr, "atlas-baker: warning: {0}\n", message); }

int Failed(std::string_view message) {
    fmt::print(stderr, "atlas-baker: error: {0}\n", message);
    return 1;
}

int WriteBaked(const RgbaImage& page, const nlohmann::ordered_json& layout, const std::filesystem::path& prefix) {
    std::filesystem::path png = prefix;
    // Appended rather than set as an extension, so a dot in the prefix survives.
    png += ".png";
    if (!WritePalettedPng(page, png)) return Failed(fmt::format("cannot write {0}", png.string()));
    std::filesystem::path json = prefix;
    json += ".json";
    std::ofstream file(json, std::ios::binary | std::ios::trunc);
    file << layout.dump() << '\n';
    file.close();
    // Checked after close, so that a failed open, write or final flush all show here.
    if (!file) return Failed(fmt::format("cannot write {0}", json.string()));
    return 0;
}

int WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    {
        std::ifstream existing(path, std::ios::binary);
        std::ostringstream held;
        held << existing.rdbuf();
        // A missing file leaves the stream failed, so even an empty text is written then.
        if (existing && held.str() == text) return 0;
    }
    std::error_code error;
    // The error is not looked at: without the folder, opening the file fails below.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (!file) return Failed(fmt::format("cannot write {0}", path.string()));
    return 0;
}
