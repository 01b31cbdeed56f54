#pragma once
// The sound of an Ogg Vorbis file (the music): its pages checked whole, then decoded once by
// stb_vorbis to measure its length and peak. The clip keeps the file's bytes, not the decoded
// samples: it is decoded again as it plays. A file that is not Ogg Vorbis, is cut short or
// damaged is refused with why.

#include "engine/audio/sound_data.h"

#include <filesystem>
#include <string>
#include <variant>

namespace engine {

std::variant<SoundData, std::string> ReadOggSound(const std::filesystem::path& file);

}  // namespace engine
