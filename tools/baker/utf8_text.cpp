/*
 * Converts single code points to UTF-8 and gathers the distinct code points of a file, leaving the
 * decoding to the engine's own reader.
 */
#include "tools/baker/utf8_text.h"

#include "engine/core/utf8.h"

#include <fstream>
#include <sstream>

std::string EncodeUtf8(char32_t code) {
    std::string bytes;
    // Each continuation byte carries six bits, highest first: U+20AC becomes E2 82 AC.
    const auto continuation = [&](int shift) { bytes += static_cast<char>(0x80 | ((code >> shift) & 0x3F)); };
    if (code < 0x80) {
        bytes += static_cast<char>(code);
    } else if (code < 0x800) {
        bytes += static_cast<char>(0xC0 | (code >> 6));
        continuation(0);
    } else if (code < 0x10000) {
        bytes += static_cast<char>(0xE0 | (code >> 12));
        continuation(6);
        continuation(0);
    } else {
        bytes += static_cast<char>(0xF0 | (code >> 18));
        continuation(12);
        continuation(6);
        continuation(0);
    }
    return bytes;
}

std::optional<std::set<char32_t>> CodePointsOfFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as stored, without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    const std::string bytes = text.str();
    std::set<char32_t> codes;
    // Next moves the offset past what it read, so the loop has no step of its own; an empty file
    // gives an empty set.
    for (size_t offset = 0; offset < bytes.size();) codes.insert(engine::utf8::Next(bytes, offset));
    return codes;
}
