#pragma once
// The sound of a RIFF WAVE file whose header has been read: 8-bit or 16-bit integer PCM, one or
// two channels, as interleaved 16-bit samples. Any other kind of file is refused with why.

#include "engine/audio/wav_header.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace engine {

std::variant<std::vector<int16_t>, std::string> ReadWavSamples(const std::filesystem::path& file, const WavInfo& info);

}  // namespace engine
