#pragma once
// AudioClip: a sound by name and length. Clips loaded from the assets carry their format,
// length and peak, and their sound: an effect (a WAV file) as its whole 16-bit samples, the music
// (an Ogg Vorbis file) as the file's bytes, which the sound card's backend decodes a little at a
// time while it plays. Clips made in code may leave the sound out.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds at pitch 1
    int channels = 1;
    int frequency = 44100;  // sample frames per second
    std::vector<int16_t> samples;  // interleaved; empty when not kept or streamed
    std::vector<uint8_t> encoded;  // an Ogg Vorbis file, decoded as it plays; empty when kept whole
    float peak = 1.0f;  // the loudest sample's size; loaded clips measure it

    // The clip at an assets path without extension ("Music/bgm_kitchen" reads
    // assets/Music/bgm_kitchen.ogg, else .wav) from the current world's clip cache; nullptr
    // with an error line when there is no such readable file.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
};

}  // namespace engine
