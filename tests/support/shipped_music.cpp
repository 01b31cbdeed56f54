/*
 * Reads a track's bytes from the test assets and decodes them in one call, as the reference for
 * streamed playback.
 */
#include "tests/support/shipped_music.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

std::vector<uint8_t> ShippedMusic(std::string_view name) {
    std::ifstream in(std::filesystem::path(COOKING_TEST_ASSETS) / "Music" / (std::string(name) + ".ogg"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<int16_t> DecodedWhole(const std::vector<uint8_t>& ogg) {
    int channels = 0;
    int rate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(ogg.data(), static_cast<int>(ogg.size()), &channels, &rate, &decoded);
    std::vector<int16_t> samples;
    // The decoder counts frames per channel, so 1000 stereo frames give 2000 samples; a negative
    // count means failure and leaves the result empty.
    if (frames > 0) samples.assign(decoded, decoded + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    // The decoder allocates this buffer with malloc and leaves freeing it to the caller.
    std::free(decoded);
    return samples;
}

}  // namespace test_support
