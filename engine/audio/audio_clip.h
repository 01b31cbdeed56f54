#pragma once
// AudioClip: a sound by name and length. Clips loaded from the assets carry their format,
// length, samples and peak; clips made in code may leave the samples out.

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
    std::vector<float> samples;  // interleaved, -1..1; empty when not kept
    float peak = 1.0f;  // the loudest sample's size; loaded clips measure it

    // The clip at an assets path without extension ("Music/bgm_kitchen" reads
    // assets/Music/bgm_kitchen.ogg, else .wav) from the current world's clip cache; nullptr
    // with an error line when there is no such readable file.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);
};

}  // namespace engine
