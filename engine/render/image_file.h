#pragma once
// Image files (PNG) decoded into textures, on every platform through the same small decoder.

#include "engine/render/texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

struct ImagePixels {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // rows from the bottom up, as textures keep them
};

// The image in the bytes as an RGBA32 texture (rows from the bottom up, as textures keep them),
// or nullptr with the reason in `error` for data that is no image or larger than a texture
// may be.
std::shared_ptr<Texture2D> DecodeImage(std::span<const uint8_t> bytes, std::string& error);
// The same from a file; a missing or unreadable file is an error too. The texture remembers
// the file, so it can let its pixels go and read them again.
std::shared_ptr<Texture2D> LoadImageFile(const std::filesystem::path& path, std::string& error);
// Only the pixels of a file, or nothing with the reason (naming the file) in `error`.
std::optional<ImagePixels> ReadImagePixels(const std::filesystem::path& path, std::string& error);

}  // namespace engine
