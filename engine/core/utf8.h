#pragma once
// UTF-8 decoding, one code point at a time, and encoding. Header only: the build's tools share it.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point starting at `offset` and moves `offset` past it. A malformed or cut
// sequence, an overlong form, a surrogate or a value above U+10FFFF gives U+FFFD and moves one
// byte on, so decoding always advances.
inline char32_t Next(std::string_view text, size_t& offset) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(offset);
    int length = 1;
    char32_t code = lead;
    char32_t minimum = 0;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4, code = lead & 0x07u, minimum = 0x10000;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3, code = lead & 0x0Fu, minimum = 0x800;
    } else if (lead >= 0xC0 && lead < 0xE0) {
        length = 2, code = lead & 0x1Fu, minimum = 0x80;
    } else if (lead >= 0x80) {
        ++offset;
        return kReplacement;
    }
    if (offset + static_cast<size_t>(length) > text.size()) {
        ++offset;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(offset + static_cast<size_t>(i));
        if ((next & 0xC0u) != 0x80u) {
            ++offset;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3Fu);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++offset;
        return kReplacement;
    }
    offset += static_cast<size_t>(length);
    return code;
}

// The UTF-8 bytes of a code point; one above U+10FFFF or a surrogate gives U+FFFD's.
inline std::string Encode(char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
    std::string bytes;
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

}  // namespace engine::utf8
