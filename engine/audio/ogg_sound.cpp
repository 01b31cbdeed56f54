/*
 * Reads the whole file into memory, has its pages checked, then decodes it from start to end only
 * to count its frames and find its peak. The decoded pieces are dropped and `samples` stays empty;
 * what the caller keeps is `encoded`. Each failure returns its reason as the string.
 */
#include "engine/audio/ogg_sound.h"

#include "engine/audio/ogg_decoder.h"
#include "engine/audio/ogg_pages.h"

#include <fmt/format.h>

#include <array>
#include <fstream>
#include <iterator>

namespace engine {

std::variant<SoundData, std::string> ReadOggSound(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::string("the file cannot be read");
    SoundData sound;
    sound.encoded.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::string("the file cannot be read");
    if (std::string refusal = CheckOggPages(sound.encoded); !refusal.empty()) return refusal;

    auto opened = OggDecoder::Open(sound.encoded);
    if (auto* reason = std::get_if<std::string>(&opened)) return std::move(*reason);
    OggDecoder& decoder = std::get<OggDecoder>(opened);
    if (decoder.Channels() != 1 && decoder.Channels() != 2)
        return fmt::format("{0} channels; only mono and stereo play", decoder.Channels());
    sound.channels = decoder.Channels();
    sound.frequency = decoder.Frequency();
    std::array<int16_t, 8192> piece{};
    // Read counts frames, not samples, so 4096 stereo frames fill all 8192 elements. Zero ends the
    // loop, and Failure then tells a decoding error from the end.
    while (const long long frames = decoder.Read(piece)) {
        sound.peak = LouderPeak(sound.peak, std::span<const int16_t>(piece).first(static_cast<size_t>(frames * sound.channels)));
        sound.frames += frames;
    }
    if (const int failure = decoder.Failure())
        return fmt::format("its Vorbis sound cannot be decoded (decoder error {0})", failure);
    if (sound.frames == 0) return std::string("its Vorbis stream holds no sound");
    return sound;
}

}  // namespace engine
