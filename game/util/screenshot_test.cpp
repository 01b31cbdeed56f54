/*
 * Renders one camera into a temporary off-screen texture on a key press, reads the pixels back,
 * clears the key colour if asked and writes a PNG. The work goes through two pieces of shared
 * state, the camera's target and the active render texture: both are saved first, switched for the
 * render and the read, and put back before the file is written. A missing camera or data folder
 * ends the capture before either is touched.
 */
#include "game/util/screenshot_test.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"
#include "game/util/screenshot_file.h"

#include <memory>
#include <vector>

namespace {

constexpr glm::vec4 kKeyColor{1.0f, 0.0f, 1.0f, 0.0f};
// Below this squared distance two colours count as equal: for bytes, only the same colour.
constexpr float kSameColor = 9.9999994e-11f;
constexpr int kDepthBits = 24;

void RemoveKeyColor(std::vector<glm::vec4>& pixels) {
    for (glm::vec4& pixel : pixels) {
        const glm::vec4 difference = pixel - kKeyColor;
        // Alpha counts too: opaque magenta differs from the key by 1 in alpha, a squared distance
        // of 1, and is kept.
        if (glm::dot(difference, difference) < kSameColor) pixel = glm::vec4(0.0f);
    }
}

}  // namespace

void ScreenShotTest::Update() {
    if (GetGameObject().GetWorld().GetInput().GetKeyDown(engine::KeyCode::Space)) TakeScreenshot(FILE_NAME);
}

void ScreenShotTest::TakeScreenshot(const std::string& fileName) {
    engine::Camera* camera = m_mainCamera.Get();
    if (!camera) {
        engine::Log::Error("[ScreenShotTest] - no camera to take {0} with", fileName);
        return;
    }
    engine::World& world = GetGameObject().GetWorld();
    const std::filesystem::path& dataPath = world.Config().dataDir;
    if (dataPath.empty()) {
        engine::Log::Error("[ScreenShotTest] - no data folder to save {0} next to", fileName);
        return;
    }
    const int width = world.GetInput().ScreenWidth();
    const int height = world.GetInput().ScreenHeight();

    const auto target = std::make_shared<engine::RenderTexture>(width, height, kDepthBits);
    const auto cameraTarget = camera->TargetTexture();
    const auto activeTarget = engine::RenderTexture::Active();
    camera->SetTargetTexture(target);
    engine::Graphics::Render(*camera);
    // Made active for the ReadPixels call below, which names no source of its own.
    engine::RenderTexture::SetActive(target);

    engine::Texture2D texture(width, height, engine::TextureFormat::RGBA32);
    texture.ReadPixels({0, 0, width, height}, 0, 0);
    std::vector<glm::vec4> pixels = texture.GetPixels();
    if (m_removeBackground) RemoveKeyColor(pixels);
    texture.SetPixels(pixels);

    camera->SetTargetTexture(cameraTarget);
    engine::RenderTexture::SetActive(activeTarget);
    // A data folder of "/tmp/data" gives "/tmp/dataTestScreenShot.png", beside the folder and not
    // in it.
    WriteScreenShotFile(dataPath.string() + fileName + ".png", texture.EncodeToPNG());
}
