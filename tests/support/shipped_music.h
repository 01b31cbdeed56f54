#pragma once
// A tune the game ships, as its file's bytes and decoded whole in one go by stb_vorbis: what a
// streamed clip must sound like, piece by piece.

#include <cstdint>
#include <string_view>
#include <vector>

namespace test_support {

// assets/Music/<name>.ogg's bytes.
std::vector<uint8_t> ShippedMusic(std::string_view name = "bgm_kitchen");
// Ogg Vorbis bytes decoded whole, interleaved; empty when they do not decode.
std::vector<int16_t> DecodedWhole(const std::vector<uint8_t>& ogg);

}  // namespace test_support
