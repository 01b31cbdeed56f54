/*
 * Walks an Ogg file page by page and returns a text on the first fault found, or an empty one.
 * Each page's length is compared with the bytes left before its contents are read, and its
 * checksum must match before the walk steps past it. Only the framing is examined, not the Vorbis
 * data inside.
 */
#include "engine/audio/ogg_pages.h"

#include "engine/audio/little_endian.h"

#include <fmt/format.h>

#include <array>
#include <cstring>

namespace engine {

namespace {

constexpr size_t kHeaderSize = 27;  // up to the segment table
// A bit of the flags byte at offset 5 of the page header.
constexpr uint8_t kEndOfStream = 0x04;

// The page checksum: CRC-32 with polynomial 0x04C11DB7, not reflected, starting from 0.
constexpr std::array<uint32_t, 256> CrcTable() {
    // Each entry is what one top byte turns into after eight shifts, so PageCrc can work by bytes.
    // Entry 1 reaches the top bit after seven shifts, and the eighth leaves 0x04C11DB7.
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
        table[i] = crc;
    }
    return table;
}

uint32_t PageCrc(std::span<const uint8_t> page) {
    static constexpr std::array<uint32_t, 256> kTable = CrcTable();
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        const uint8_t byte = i >= 22 && i < 26 ? 0 : page[i];  // the checksum field counts as zero
        crc = crc << 8 ^ kTable[(crc >> 24 ^ byte) & 0xFF];
    }
    return crc;
}

}  // namespace

std::string CheckOggPages(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return "the file is empty";
    size_t offset = 0;
    int page = 0;
    uint8_t lastFlags = 0;
    while (offset < bytes.size()) {
        const std::span<const uint8_t> rest = bytes.subspan(offset);
        if (rest.size() < 4 || std::memcmp(rest.data(), "OggS", 4) != 0)
            return page == 0 ? std::string("not an Ogg file") : fmt::format("no Ogg page where page {0} should begin", page + 1);
        // The first test guards the second, which reads the segment count from byte 26, the last
        // of the fixed header.
        if (rest.size() < kHeaderSize || rest.size() < kHeaderSize + rest[26])
            return fmt::format("the file ends inside page {0}: it is cut short", page + 1);
        if (rest[4] != 0) return fmt::format("page {0} is of Ogg version {1}, not 0", page + 1, rest[4]);
        const size_t segments = rest[26];
        size_t size = kHeaderSize + segments;
        // The segment table gives the length of each segment: two segments of 255 and 10 bytes
        // make a page of 27 + 2 + 265 = 294.
        for (size_t i = 0; i < segments; ++i) size += rest[kHeaderSize + i];
        if (rest.size() < size) return fmt::format("the file ends inside page {0}: it is cut short", page + 1);
        if (PageCrc(rest.first(size)) != Le32(rest.data() + 22))
            return fmt::format("page {0} is damaged: its checksum does not match", page + 1);
        lastFlags = rest[5];
        offset += size;
        ++page;
    }
    // Only the final page's flags are left here, so an end mark on an earlier page does not count.
    if (!(lastFlags & kEndOfStream)) return "the stream has no last page: the file is cut short";
    return {};
}

}  // namespace engine
