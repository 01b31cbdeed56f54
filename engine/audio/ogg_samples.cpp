/*
 * Decodes a whole Ogg Vorbis file into float samples in memory. ReadOggSamples loads the bytes,
 * checks the pages, opens the decoder and appends chunks until none come; a step that fails
 * returns its reason in place of the sound. The bytes are declared before the decoder and so
 * outlive it, as they must, because stb_vorbis reads from them while it decodes.
 */
#include "engine/audio/ogg_samples.h"

#include "engine/audio/ogg_pages.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <fmt/format.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace engine {

namespace {

// Frames per decoding call; for stereo the chunk holds 8192 floats.
constexpr int kChunkFrames = 4096;

struct CloseVorbis {
    void operator()(stb_vorbis* vorbis) const { stb_vorbis_close(vorbis); }
};

}  // namespace

std::variant<DecodedSound, std::string> ReadOggSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::string("the file cannot be read");
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::string("the file cannot be read");
    // Checked before the decoder sees the bytes, so a damaged file is refused with the faulty
    // page's number.
    if (std::string refusal = CheckOggPages(bytes); !refusal.empty()) return refusal;

    int error = 0;
    const std::unique_ptr<stb_vorbis, CloseVorbis> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
    if (!vorbis) return fmt::format("no Vorbis sound in its Ogg pages (decoder error {0})", error);
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels != 1 && info.channels != 2)
        return fmt::format("{0} channels; only mono and stereo play", info.channels);
    DecodedSound sound;
    sound.channels = info.channels;
    sound.frequency = static_cast<int>(info.sample_rate);
    std::vector<float> chunk(static_cast<size_t>(kChunkFrames * info.channels));
    while (true) {
        const int frames = stb_vorbis_get_samples_float_interleaved(vorbis.get(), info.channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        // The decoder returns frames, not values, so 100 stereo frames append 200 floats and the
        // rest of the chunk is left out.
        sound.samples.insert(sound.samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
    }
    // The loop ends in the same way at the stream's end and on a failure; only the error code
    // tells them apart.
    if (const int failure = stb_vorbis_get_error(vorbis.get()); failure != VORBIS__no_error)
        return fmt::format("its Vorbis sound cannot be decoded (decoder error {0})", failure);
    if (sound.samples.empty()) return std::string("its Vorbis stream holds no sound");
    return sound;
}

}  // namespace engine
