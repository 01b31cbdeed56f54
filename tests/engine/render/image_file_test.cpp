/*
 * Encodes small textures to PNG in memory and decodes them again, comparing size, format and
 * pixels. Broken bytes and an absent file must give a null texture and a filled error string
 * instead.
 */
#include "engine/render/image_file.h"
#include "engine/render/texture2d.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(ImageFileTest, APngDecodesToTheSamePixelsTheRightWayUp) {
    Texture2D original(3, 2, TextureFormat::RGBA32);
    original.SetPixel(0, 0, {1.0f, 0.0f, 0.0f, 1.0f});  // bottom left
    original.SetPixel(2, 1, {0.0f, 0.0f, 1.0f, 0.5f});  // top right, half clear
    original.SetPixel(1, 1, {0.2f, 0.4f, 0.6f, 0.0f});
    std::string error;
    const auto decoded = DecodeImage(original.EncodeToPNG(), error);
    ASSERT_NE(decoded, nullptr) << error;
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_EQ(decoded->Height(), 2);
    EXPECT_EQ(decoded->Format(), TextureFormat::RGBA32);
    // Comparing whole pixels also covers (1, 1), whose colour must survive although its alpha is
    // 0.
    EXPECT_EQ(decoded->Pixels32(), original.Pixels32());

    // An RGB file reads fully opaque.
    Texture2D opaque(2, 2, TextureFormat::RGB24);
    // The alpha of 0 written here has no place in RGB24, so it comes back as 255.
    opaque.SetPixel(1, 0, {0.0f, 1.0f, 0.0f, 0.0f});
    const auto fromRgb = DecodeImage(opaque.EncodeToPNG(), error);
    ASSERT_NE(fromRgb, nullptr) << error;
    EXPECT_EQ(fromRgb->GetPixel32(1, 0), (Color32{0, 255, 0, 255}));
}

TEST(ImageFileTest, DataThatIsNoPngIsAnErrorNotATexture) {
    Texture2D picture(4, 4);
    std::vector<uint8_t> cut = picture.EncodeToPNG();
    // Half a file still begins with a valid PNG signature, so this case fails later than the plain
    // text does.
    cut.resize(cut.size() / 2);
    const std::vector<std::vector<uint8_t>> bad = {{}, {'n', 'o', 't', ' ', 'p', 'n', 'g'}, cut};
    for (const auto& bytes : bad) {
        std::string error;
        EXPECT_EQ(DecodeImage(bytes, error), nullptr);
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_EQ(LoadImageFile(std::filesystem::temp_directory_path() / "no-such-picture.png", error), nullptr);
    EXPECT_NE(error.find("no-such-picture.png"), std::string::npos) << error;
}

}  // namespace
