#pragma once
// A sound file's samples as the clips keep them, whatever the file's format.

#include <vector>

namespace engine {

struct DecodedSound {
    int channels = 1;
    int frequency = 44100;  // sample frames per second
    std::vector<float> samples;  // interleaved, -1..1

    double Length() const {
        return channels > 0 && frequency > 0 ? static_cast<double>(samples.size()) / channels / frequency : 0.0;
    }
};

}  // namespace engine
