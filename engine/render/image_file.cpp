/*
 * Turns PNG bytes into a bottom-up RGBA texture, with a null result and a reason in `error` on
 * failure. The file variant reads everything into memory, hands it to the byte decoder and puts
 * the path in front of any message that comes back.
 */
#include "engine/render/image_file.h"

#include "engine/render/texture2d.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>

namespace engine {

std::shared_ptr<Texture2D> DecodeImage(std::span<const uint8_t> bytes, std::string& error) {
    // The decoder takes its length as an int, so a larger buffer must be refused before the cast.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "the image file is too large";
        return nullptr;
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so that an oversized image is refused before memory for its pixels is
    // allocated.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        error = fmt::format("not a PNG image ({0})", stbi_failure_reason());
        return nullptr;
    }
    if (width < 1 || height < 1 || width > Texture::kMaxSize || height > Texture::kMaxSize) {
        error = fmt::format("a {0} x {1} image is larger than a texture may be", width, height);
        return nullptr;
    }
    // The final 4 forces four bytes per pixel whatever the file holds; `channels` still receives
    // the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!decoded) {
        error = fmt::format("the PNG image is damaged ({0})", stbi_failure_reason());
        return nullptr;
    }
    // Files store the top row first; textures the bottom row.
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // In an image 3 rows high, y = 0 reads decoded row 2 and y = 2 reads row 0.
        const stbi_uc* row = decoded + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            const stbi_uc* pixel = row + static_cast<size_t>(x) * 4;
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = {pixel[0], pixel[1],
                                                                                                    pixel[2], pixel[3]};
        }
    }
    // The pixels are copied by now; the decoder's buffer is not owned by the texture.
    stbi_image_free(decoded);
    auto texture = std::make_shared<Texture2D>(width, height, TextureFormat::RGBA32);
    texture->SetPixels32(std::move(pixels));
    return texture;
}

std::shared_ptr<Texture2D> LoadImageFile(const std::filesystem::path& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = fmt::format("cannot read {0}", path.string());
        return nullptr;
    }
    // Stream buffer iterators copy raw bytes; formatted extraction would skip those that look like
    // whitespace.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto texture = DecodeImage(bytes, error);
    if (!texture) error = fmt::format("{0}: {1}", path.string(), error);
    return texture;
}

}  // namespace engine
