/*
 * Checks pictures on their way from PNG bytes or a file to a texture, and what a texture loaded
 * from a file does once its pixels are dropped. Such a texture remembers its source file and reads
 * it again when a pixel is asked for, while questions about transparency are answered without the
 * pixels. Changing a pixel cuts the tie to the file. Failed decoding gives null and a reason; a
 * failed second read gives an empty picture and a logged error.
 */
#include "engine/core/log.h"
#include "engine/render/image_file.h"
#include "engine/render/texture2d.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(ImageFileTest, APngDecodesToTheSamePixelsTheRightWayUp) {
    Texture2D original(3, 2, TextureFormat::RGBA32);
    original.SetPixel(0, 0, {1.0f, 0.0f, 0.0f, 1.0f});  // bottom left
    original.SetPixel(2, 1, {0.0f, 0.0f, 1.0f, 0.5f});  // top right, half clear
    // Fully clear, yet its colour must survive the round trip, since the pixels are compared with
    // all four channels.
    original.SetPixel(1, 1, {0.2f, 0.4f, 0.6f, 0.0f});
    std::string error;
    const auto decoded = DecodeImage(original.EncodeToPNG(), error);
    ASSERT_NE(decoded, nullptr) << error;
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_EQ(decoded->Height(), 2);
    EXPECT_EQ(decoded->Format(), TextureFormat::RGBA32);
    EXPECT_EQ(decoded->Pixels32(), original.Pixels32());

    // An RGB file reads fully opaque.
    Texture2D opaque(2, 2, TextureFormat::RGB24);
    // The alpha of 0 given here has no place in an RGB24 picture, so the pixel comes back with
    // alpha 255.
    opaque.SetPixel(1, 0, {0.0f, 1.0f, 0.0f, 0.0f});
    const auto fromRgb = DecodeImage(opaque.EncodeToPNG(), error);
    ASSERT_NE(fromRgb, nullptr) << error;
    EXPECT_EQ(fromRgb->GetPixel32(1, 0), (Color32{0, 255, 0, 255}));
}

TEST(ImageFileTest, DataThatIsNoPngIsAnErrorNotATexture) {
    Texture2D picture(4, 4);
    std::vector<uint8_t> cut = picture.EncodeToPNG();
    cut.resize(cut.size() / 2);
    // No bytes at all, bytes without a PNG signature, and a real PNG cut off half way.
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

// Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
// statement, so the file is complete when the caller reads it.
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// 70 x 3, opaque but for one half-clear pixel past the first 64 of its middle row.
Texture2D OpaqueButOnePixel() {
    Texture2D picture(70, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 70; ++x) picture.SetPixel(x, y, {x / 70.0f, 0.5f, y / 3.0f, 1.0f});
    picture.SetPixel(66, 1, {1.0f, 1.0f, 1.0f, 0.5f});
    return picture;
}

TEST(ImageFileTest, APictureFromAFileLetsItsPixelsGoAndTellsItsSeeThroughPartsWithoutThem) {
    test_support::TempFolder folder("image-file");
    const Texture2D original = OpaqueButOnePixel();
    WriteFile(folder.Path() / "page.png", original.EncodeToPNG());
    std::string error;
    const auto page = LoadImageFile(folder.Path() / "page.png", error);
    ASSERT_NE(page, nullptr) << error;
    EXPECT_EQ(page->SourceFile(), folder.Path() / "page.png");

    // Rects are x, y, width, height with the far edge left out: {0, 0, 66, 3} ends at column 65,
    // just short of the clear pixel at (66, 1). {-5, -5, 72, 7} ends at column 66 and row 1, so it
    // only just takes it in.
    const struct {
        RectInt rect;
        bool seeThrough;
    } cases[] = {
        {{0, 0, 66, 3}, false},   // left of it, across the first 64 columns
        {{67, 0, 3, 3}, false},   // right of it
        {{66, 1, 1, 1}, true},    // the pixel itself
        {{60, 0, 10, 2}, true},   // around it
        {{65, 2, 20, 5}, false},  // above it, reaching past the page
        {{-5, -5, 72, 7}, true},  // the page and more
        {{10, 1, 0, 2}, false},   // empty
    };
    page->DropPixels();
    EXPECT_FALSE(page->HoldsPixels());
    for (const auto& [rect, seeThrough] : cases)
        EXPECT_EQ(page->SeeThrough(rect), seeThrough) << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height;
    // Read again on demand, the same pixels; and with them the same answers.
    EXPECT_EQ(page->GetPixel32(66, 1), original.GetPixel32(66, 1));
    EXPECT_TRUE(page->HoldsPixels());
    EXPECT_EQ(page->Pixels32(), original.Pixels32());
    for (const auto& [rect, seeThrough] : cases) EXPECT_EQ(page->SeeThrough(rect), seeThrough);

    // A picture made in code, or one changed since its file, has nothing to read again: it keeps its pixels.
    Texture2D made = OpaqueButOnePixel();
    made.DropPixels();
    EXPECT_TRUE(made.HoldsPixels());
    // This corner was opaque before. The change must empty the source file, or a later drop would
    // bring the old pixels back from disk, and the transparency answer must follow the new pixel.
    page->SetPixel(0, 0, {0.0f, 0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(page->SourceFile().empty());
    page->DropPixels();
    EXPECT_TRUE(page->HoldsPixels());
    EXPECT_TRUE(page->SeeThrough({0, 0, 1, 1}));
}

TEST(ImageFileTest, APictureWhoseFileIsGoneOrChangedWhenReadAgainDrawsSeeThroughWithAnErrorNamingTheFile) {
    test_support::TempFolder folder("image-file");
    const std::filesystem::path file = folder.Path() / "page.png";
    for (const bool replaced : {false, true}) {
        WriteFile(file, OpaqueButOnePixel().EncodeToPNG());
        std::string error;
        const auto page = LoadImageFile(file, error);
        ASSERT_NE(page, nullptr) << error;
        page->DropPixels();
        // An 8 x 8 picture is a valid PNG but does not fit the 70 x 3 texture, so it is refused
        // just like a missing file.
        if (replaced)
            WriteFile(file, Texture2D(8, 8).EncodeToPNG());
        else
            std::filesystem::remove(file);
        // Capturing starts after the load and the change to the file, so only errors from the
        // second read are counted.
        LogCapture log;
        EXPECT_EQ(page->GetPixel32(10, 1), Color32{});
        EXPECT_EQ(page->Pixels32().size(), 70u * 3u);
        // Two reads of the pixels came before this, but the failure is logged once. The texture
        // keeps its size of 70 x 3 throughout.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_NE(log.Entries()[0].message.find(file.string()), std::string::npos) << log.Entries()[0].message;
    }
}

}  // namespace
