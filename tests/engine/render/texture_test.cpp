/*
 * Checks Texture2D pixel access and PNG output, and how pixels get from a RenderTexture or the
 * screen into a texture. PNG bytes are read back through libpng directly, so the encoder is not
 * judged by the engine's own decoder. ReadPixels without a target takes the active RenderTexture,
 * or the screen if none is active. That active target is shared by the whole process, so the
 * fixture clears it around each test.
 */
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace engine;

namespace {

// ok stays false until the pixels themselves have been read, so a file with a good header and a
// broken body fails too. hadAlpha tells what the file held, not what was asked of libpng.
struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<Color32> topRowFirst;
    bool ok = false;
    bool hadAlpha = false;
};

// Reads a PNG back with libpng as RGBA, rows in file order (top row first).
Decoded DecodePng(const std::vector<uint8_t>& bytes) {
    Decoded decoded;
    png_image image;
    // libpng's simplified reader wants the struct zeroed and its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return decoded;
    // Must be read before the next line, which replaces the file's format with the one wanted for
    // output.
    decoded.hadAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.topRowFirst.resize(static_cast<size_t>(decoded.width * decoded.height));
    // A row stride of 0 means tightly packed rows, so the buffer needs exactly width times height
    // pixels of four bytes. RGBA output needs neither a background colour nor a colour map, hence
    // the two nulls.
    decoded.ok = png_image_finish_read(&image, nullptr, decoded.topRowFirst.data(), 0, nullptr) != 0;
    return decoded;
}

class TextureTest : public ::testing::Test {
protected:
    // Cleared before as well as after, so a target left active elsewhere cannot reach a test that
    // reads the screen.
    void SetUp() override { RenderTexture::SetActive(nullptr); }
    void TearDown() override { RenderTexture::SetActive(nullptr); }
    World world;
};

TEST_F(TextureTest, APngOfATwoByTwoTextureDecodesToTheSamePixels) {
    Texture2D texture(2, 2);
    // Four different colours and alphas, so a swapped row, column or channel shows in the
    // comparison.
    const Color32 bottomLeft{255, 0, 0, 255};
    const Color32 bottomRight{0, 255, 0, 128};
    const Color32 topLeft{0, 0, 255, 0};
    const Color32 topRight{12, 34, 56, 78};
    texture.SetPixel(0, 0, ToColor(bottomLeft));
    texture.SetPixel(1, 0, ToColor(bottomRight));
    texture.SetPixel(0, 1, ToColor(topLeft));
    texture.SetPixel(1, 1, ToColor(topRight));

    const std::vector<uint8_t> png = texture.EncodeToPNG();
    ASSERT_GE(png.size(), 8u);
    // The eight bytes that open every PNG file.
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    const Decoded decoded = DecodePng(png);
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.width, 2);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_TRUE(decoded.hadAlpha);
    // The file's first row is the texture's top row.
    EXPECT_EQ(decoded.topRowFirst, (std::vector<Color32>{topLeft, topRight, bottomLeft, bottomRight}));
}

TEST_F(TextureTest, AnRgbTextureIsOpaqueAndEncodesWithoutAlpha) {
    Texture2D texture(3, 1, TextureFormat::RGB24);
    // 0.5 becomes 128, as 127.5 is rounded up. The alpha of 0 is dropped, since the format has
    // none.
    texture.SetPixel(1, 0, {1.0f, 0.5f, 0.0f, 0.0f});
    EXPECT_EQ(texture.GetPixel32(1, 0), (Color32{255, 128, 0, 255}));
    EXPECT_EQ(texture.GetPixel32(0, 0), (Color32{0, 0, 0, 255}));
    const Decoded decoded = DecodePng(texture.EncodeToPNG());
    ASSERT_TRUE(decoded.ok);
    EXPECT_FALSE(decoded.hadAlpha);
    EXPECT_EQ(decoded.topRowFirst[1], (Color32{255, 128, 0, 255}));
}

TEST_F(TextureTest, PixelsOutsideTheTextureAreClampedOnReadAndIgnoredOnWrite) {
    Texture2D texture(2, 2);
    texture.SetPixel(1, 1, {1, 1, 1, 1});
    // Were this write clamped like a read, it would turn (1, 0) red; the loop below looks for
    // that.
    texture.SetPixel(5, -1, {1, 0, 0, 1});
    // (7, 9) clamps to (1, 1), the white pixel, and (-3, 0) to (0, 0), still clear.
    EXPECT_EQ(texture.GetPixel(7, 9), glm::vec4(1, 1, 1, 1));
    EXPECT_EQ(texture.GetPixel(-3, 0), glm::vec4(0, 0, 0, 0));
    for (const Color32 pixel : texture.Pixels32()) EXPECT_NE(pixel, (Color32{255, 0, 0, 255}));
}

TEST_F(TextureTest, SetPixelsNeedsOneColourPerPixelAndRoundTripsExactColours) {
    Texture2D texture(2, 1);
    LogCapture log;
    // One colour for two pixels is refused as a whole: an error is logged and even the first pixel
    // stays as it was.
    texture.SetPixels({glm::vec4(1)});
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(texture.GetPixel(0, 0), glm::vec4(0));

    // Channels of 0 and 1 convert to bytes and back without rounding, so the floats can be
    // compared exactly.
    const std::vector<glm::vec4> colours{{1, 0, 1, 0}, {0, 0, 0, 1}};
    texture.SetPixels(colours);
    EXPECT_EQ(texture.GetPixels(), colours);
}

TEST_F(TextureTest, BadSizesMakeAnEmptyTextureWithAnError) {
    LogCapture log;
    Texture2D none(0, 4);
    // One past the largest size. Each of the two textures logs its own error and can still be
    // used, as an empty one.
    Texture2D huge(Texture::kMaxSize + 1, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(none.Width(), 0);
    EXPECT_EQ(huge.Pixels32().size(), 0u);
    EXPECT_TRUE(none.EncodeToPNG().empty());
}

TEST_F(TextureTest, RenderingACameraFillsItsTargetWithTheBackgroundColour) {
    auto target = std::make_shared<RenderTexture>(4, 3, 24);
    Camera& camera = world.CreateGameObject("Camera").AddComponent<Camera>();
    // An alpha of 0 in the background must reach the target as well, not be forced to opaque.
    camera.SetBackgroundColor({1, 0, 1, 0});
    camera.SetTargetTexture(target);
    Graphics::Render(camera);

    RenderTexture::SetActive(target);
    Texture2D shot(4, 3);
    shot.ReadPixels({0, 0, 4, 3}, 0, 0);
    for (const Color32 pixel : shot.Pixels32()) EXPECT_EQ(pixel, (Color32{255, 0, 255, 0}));

    // An overlay camera keeps what is there.
    camera.SetBackgroundColor({0, 1, 0, 1});
    // The background is green by now, so a camera that cleared colour would replace the magenta of
    // the first render.
    camera.SetClearFlags(CameraClearFlags::Depth);
    Graphics::Render(camera);
    EXPECT_EQ(target->GetPixel32(2, 2), (Color32{255, 0, 255, 0}));
}

TEST_F(TextureTest, WithNoActiveTargetPixelsAreReadFromTheScreen) {
    world.GetInput().SetScreen(8, 6, 160.0f);
    Texture2D shot(8, 6, TextureFormat::RGB24);
    shot.ReadPixels({0, 0, 8, 6}, 0, 0);
    EXPECT_EQ(shot.GetPixel32(3, 3), (Color32{0, 0, 0, 255}));  // no camera: black

    Camera& back = world.CreateGameObject("Back").AddComponent<Camera>();
    back.SetBackgroundColor({0, 0, 1, 1});
    Camera& overlay = world.CreateGameObject("Overlay").AddComponent<Camera>();
    overlay.SetDepth(1.0f);
    overlay.SetClearFlags(CameraClearFlags::Depth);
    Camera& elsewhere = world.CreateGameObject("Elsewhere").AddComponent<Camera>();
    elsewhere.SetBackgroundColor({1, 0, 0, 1});
    // Neither later camera may hide the blue of the first: the overlay clears no colour, and this
    // one draws into its own texture, so red must not appear on the screen.
    elsewhere.SetTargetTexture(std::make_shared<RenderTexture>(2, 2));
    shot.ReadPixels({0, 0, 8, 6}, 0, 0);
    EXPECT_EQ(shot.GetPixel32(7, 5), (Color32{0, 0, 255, 255}));
}

TEST_F(TextureTest, ReadPixelsCopiesTheRectangleToTheDestinationAndClipsTheRest) {
    auto target = std::make_shared<RenderTexture>(4, 4);
    target->Clear({0, 1, 0, 1});
    Texture2D shot(3, 3);
    // The 2 x 2 source lands on columns and rows 0 to 1; (2, 2) lies outside it and keeps its
    // empty value.
    shot.ReadPixels(*target, {2, 2, 2, 2}, 0, 0);
    EXPECT_EQ(shot.GetPixel32(1, 1), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(shot.GetPixel32(2, 2), (Color32{}));

    LogCapture log;
    // From (1, 1) a 3 x 3 texture has room for 2 x 2 of the 4 x 4 pixels. The rest is cut off with
    // a single warning, and column 0 stays untouched.
    shot.ReadPixels(*target, {0, 0, 4, 4}, 1, 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_EQ(shot.GetPixel32(2, 2), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(shot.GetPixel32(0, 2), (Color32{}));
}

}  // namespace
