/*
 * Walks the chunks of a RIFF WAVE file to find where its samples begin and how many frames they
 * make, without reading the samples. The format chunk has to come before the data chunk, whose
 * length is divided by the format's blockAlign. The walk ends at the first data chunk and skips
 * unknown ones by their size.
 */
#include "engine/audio/wav_header.h"

#include "engine/audio/little_endian.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

bool Read(std::ifstream& in, uint8_t* bytes, size_t count) {
    in.read(reinterpret_cast<char*>(bytes), static_cast<std::streamsize>(count));
    return static_cast<size_t>(in.gcount()) == count;
}

}  // namespace

std::variant<WavInfo, std::string> ReadWavInfo(const std::filesystem::path& file) {
    std::error_code error;
    const auto fileSize = static_cast<long long>(std::filesystem::file_size(file, error));
    std::ifstream in(file, std::ios::binary);
    if (error || !in) return std::string("the file cannot be read");

    std::array<uint8_t, 12> riff{};
    if (!Read(in, riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::string("no RIFF WAVE header");

    WavInfo info;
    bool haveFormat = false;
    long long offset = 12;
    std::array<uint8_t, 8> chunk{};
    while (Read(in, chunk.data(), chunk.size())) {
        offset += 8;
        const long long size = Le32(chunk.data() + 4);
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
            std::array<uint8_t, 16> format{};
            if (size < 16 || !Read(in, format.data(), format.size())) return std::string("a short format chunk");
            info.formatTag = Le16(format.data());
            info.channels = Le16(format.data() + 2);
            // Capped before the cast, as a rate above INT32_MAX would not fit the int.
            info.sampleRate = static_cast<int>(std::min<uint32_t>(Le32(format.data() + 4), INT32_MAX));
            info.blockAlign = Le16(format.data() + 12);
            info.bitsPerSample = Le16(format.data() + 14);
            if (info.channels == 0 || info.sampleRate == 0 || info.blockAlign == 0)
                return std::string("a format without channels, sample rate or frame size");
            haveFormat = true;
            // Sixteen bytes are read already. The rest is skipped with the pad byte that follows
            // an odd size: 18 moves on by 2, 19 by 4.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
            if (!haveFormat) return std::string("sound data before the format chunk");
            // Streamed files may claim more data than they hold.
            const long long held = std::max(0LL, std::min(size, fileSize - offset));
            info.dataOffset = offset;
            // A chunk claiming 1000 bytes at offset 44 of a 444-byte file holds 400, which is 100
            // frames of 4 bytes. A partial last frame is dropped.
            info.frames = held / info.blockAlign;
            return info;
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
        // Keeps step with the stream, which both branches moved by this same amount; dataOffset is
        // taken from it.
        offset += size + (size & 1);
        if (!in) break;
    }
    return std::string(haveFormat ? "no data chunk" : "no format chunk");
}

}  // namespace engine
