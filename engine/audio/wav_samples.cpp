/*
 * Turns the data chunk that a WavInfo describes into interleaved 16-bit samples. Refusal runs
 * first, because the size arithmetic and the conversion loop handle only 8-bit and 16-bit samples.
 * The bytes are then read in one go and converted one sample at a time.
 */
#include "engine/audio/wav_samples.h"

#include <fmt/format.h>

#include <cstdint>
#include <fstream>

namespace engine {

namespace {

constexpr int kPcmFormat = 1;

// Why the format cannot play, or empty when it can.
std::string Refusal(const WavInfo& info) {
    if (info.formatTag != kPcmFormat)
        return fmt::format("format {0} is not integer PCM; only 8-bit and 16-bit PCM plays", info.formatTag);
    if (info.bitsPerSample != 8 && info.bitsPerSample != 16)
        return fmt::format("{0}-bit samples; only 8-bit and 16-bit PCM plays", info.bitsPerSample);
    if (info.channels != 1 && info.channels != 2)
        return fmt::format("{0} channels; only mono and stereo play", info.channels);
    // 16-bit stereo needs 2 * 16 / 8 = 4 bytes. ReadWavInfo counted the frames by blockAlign, so
    // with another value the byte count below would not match the chunk.
    if (info.blockAlign != info.channels * info.bitsPerSample / 8)
        return fmt::format("frames of {0} bytes do not hold {1} channels of {2}-bit samples", info.blockAlign,
                           info.channels, info.bitsPerSample);
    return {};
}

}  // namespace

std::variant<std::vector<int16_t>, std::string> ReadWavSamples(const std::filesystem::path& file, const WavInfo& info) {
    if (std::string refusal = Refusal(info); !refusal.empty()) return refusal;
    const size_t count = static_cast<size_t>(info.frames) * static_cast<size_t>(info.channels);
    std::vector<uint8_t> bytes(count * static_cast<size_t>(info.bitsPerSample / 8));
    std::ifstream in(file, std::ios::binary);
    in.seekg(info.dataOffset);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in || static_cast<size_t>(in.gcount()) != bytes.size()) return std::string("the sound data cannot be read");

    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        // An 8-bit 0 becomes -32768 and 255 becomes 32512. 16-bit samples have their low byte
        // first: 0x34 0x12 gives 0x1234.
        if (info.bitsPerSample == 8)
            samples[i] = static_cast<int16_t>((bytes[i] - 128) * 256);  // unsigned, 128 is silence
        else
            samples[i] = static_cast<int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    }
    return samples;
}

}  // namespace engine
