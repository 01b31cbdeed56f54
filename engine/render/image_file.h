#pragma once
// Image files (PNG) decoded into textures, on every platform through the same small decoder.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

namespace engine {

class Texture2D;

// The image in the bytes as an RGBA32 texture (rows from the bottom up, as textures keep them),
// or nullptr with the reason in `error` for data that is no image or larger than a texture
// may be.
std::shared_ptr<Texture2D> DecodeImage(std::span<const uint8_t> bytes, std::string& error);
// The same from a file; a missing or unreadable file is an error too.
std::shared_ptr<Texture2D> LoadImageFile(const std::filesystem::path& path, std::string& error);

}  // namespace engine
