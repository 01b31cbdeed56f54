#pragma once
// The format and length of a RIFF WAVE file, read from its header chunks only.

#include <filesystem>
#include <string>
#include <variant>

namespace engine {

struct WavInfo {
    int formatTag = 0;  // 1: integer PCM
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int blockAlign = 0;  // bytes per sample frame
    long long dataOffset = 0;  // where the data chunk's samples begin in the file
    long long frames = 0;  // sample frames in the data chunk (as far as the file holds it)
    double Length() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// The header's facts, or why the file is not a WAV file we can read.
std::variant<WavInfo, std::string> ReadWavInfo(const std::filesystem::path& file);

}  // namespace engine
