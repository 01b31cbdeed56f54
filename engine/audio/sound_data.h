#pragma once
// A sound file as a clip keeps it, whatever the file's format: short sounds whole as 16-bit
// samples, the music as its Ogg Vorbis bytes, decoded a little at a time while it plays.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace engine {

struct SoundData {
    int channels = 1;
    int frequency = 44100;  // sample frames per second
    long long frames = 0;  // sample frames in the sound
    float peak = 0.0f;  // the loudest sample's size, 0..1
    std::vector<int16_t> samples;  // interleaved; a sound kept whole
    std::vector<uint8_t> encoded;  // an Ogg Vorbis file; a sound decoded as it plays

    double Length() const { return frequency > 0 ? static_cast<double>(frames) / frequency : 0.0; }
};

// The loudest of `samples` and `peak`, of full scale.
inline float LouderPeak(float peak, std::span<const int16_t> samples) {
    int loudest = 0;
    for (const int16_t sample : samples) loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    return std::max(peak, static_cast<float>(loudest) / 32768.0f);
}

}  // namespace engine
