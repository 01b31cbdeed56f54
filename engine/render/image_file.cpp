/*
 * Turns PNG bytes, from memory or a file, into bottom-up RGBA pixels and wraps them in a texture
 * where asked. Every route goes through DecodePixels, which checks size and structure before the
 * decoder allocates and reports failure as an empty result with the reason in the caller's string.
 * The body of stb_image is compiled here, so defining its implementation macro in another source
 * would clash at link time.
 */
#include "engine/render/image_file.h"

#include "engine/render/texture2d.h"

#include <fmt/format.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace engine {

namespace {

uint32_t ReadBigEndian32(const uint8_t* bytes) {
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | uint32_t{bytes[3]};
}

// An IDAT chunk without data before any with data: the decoder would copy its nothing into a
// buffer it has not made yet, which is undefined. A file cut short or otherwise broken is left
// to the decoder to refuse.
bool EmptyImageDataComesFirst(std::span<const uint8_t> bytes) {
    constexpr size_t kSignature = 8;
    constexpr size_t kChunkFrame = 12;  // length, type, and the check after the data
    if (bytes.size() < kSignature) return false;
    // The offset never passes the end, so the unsigned subtraction cannot wrap.
    for (size_t offset = kSignature; bytes.size() - offset >= kChunkFrame;) {
        const uint32_t length = ReadBigEndian32(&bytes[offset]);
        const std::string_view type(reinterpret_cast<const char*>(&bytes[offset + 4]), 4);
        // The first IDAT settles it: empty ones after one with data do no harm.
        if (type == "IDAT") return length == 0;
        // Compared by subtraction, so a huge length cannot overflow a sum. With 100 bytes and
        // offset 8, a chunk may hold at most 80 bytes of data.
        if (type == "IEND" || length > bytes.size() - offset - kChunkFrame) return false;
        offset += kChunkFrame + length;
    }
    return false;
}

std::optional<ImagePixels> DecodePixels(std::span<const uint8_t> bytes, std::string& error) {
    // The decoder takes its length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "the image file is too large";
        return std::nullopt;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the image's header, so the size limits are applied before memory for the pixels
    // is taken.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        error = fmt::format("not a PNG image ({0})", stbi_failure_reason());
        return std::nullopt;
    }
    if (width < 1 || height < 1 || width > Texture::kMaxSize || height > Texture::kMaxSize) {
        error = fmt::format("a {0} x {1} image is larger than a texture may be", width, height);
        return std::nullopt;
    }
    if (EmptyImageDataComesFirst(bytes)) {
        error = "the PNG image is damaged (its first image data chunk is empty)";
        return std::nullopt;
    }
    // The final 4 asks for RGBA whatever the file holds; channels still receives the file's own
    // count.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!decoded) {
        error = fmt::format("the PNG image is damaged ({0})", stbi_failure_reason());
        return std::nullopt;
    }
    // Files store the top row first; textures the bottom row.
    static_assert(sizeof(Color32) == 4);
    ImagePixels image{width, height, std::vector<Color32>(static_cast<size_t>(width) * static_cast<size_t>(height))};
    const size_t rowBytes = static_cast<size_t>(width) * sizeof(Color32);
    // Copies rows in reverse: with height 3, row 0 takes decoded row 2 and row 2 takes decoded row
    // 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&image.pixels[static_cast<size_t>(y) * static_cast<size_t>(width)],
                    decoded + static_cast<size_t>(height - 1 - y) * rowBytes, rowBytes);
    stbi_image_free(decoded);
    return image;
}

}  // namespace

std::optional<ImagePixels> ReadImagePixels(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = fmt::format("cannot read {0}", path.string());
        return std::nullopt;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto image = DecodePixels(bytes, error);
    // The old reason is formatted into a new string before the assignment replaces it, so it can
    // be its own argument.
    if (!image) error = fmt::format("{0}: {1}", path.string(), error);
    return image;
}

std::shared_ptr<Texture2D> DecodeImage(std::span<const uint8_t> bytes, std::string& error) {
    auto image = DecodePixels(bytes, error);
    if (!image) return nullptr;
    return std::make_shared<Texture2D>(image->width, image->height, std::move(image->pixels));
}

std::shared_ptr<Texture2D> LoadImageFile(const std::filesystem::path& path, std::string& error) {
    auto image = ReadImagePixels(path, error);
    if (!image) return nullptr;
    // Unlike DecodeImage, passes the path on, which lets the texture read its pixels again.
    return std::make_shared<Texture2D>(image->width, image->height, std::move(image->pixels), path);
}

}  // namespace engine
