#pragma once
// The sound of an Ogg Vorbis file (the music): its pages checked whole, then decoded by
// stb_vorbis into interleaved floats. A file that is not Ogg Vorbis, is cut short or damaged is
// refused with why.

#include "engine/audio/decoded_sound.h"

#include <filesystem>
#include <string>
#include <variant>

namespace engine {

std::variant<DecodedSound, std::string> ReadOggSamples(const std::filesystem::path& file);

}  // namespace engine
