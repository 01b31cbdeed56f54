#include "game/util/screenshot_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture2d.h"
#include "game/util/screenshot_file.h"

#include <fmt/format.h>

void ScreenShotMgr::Update() {
    if (GetGameObject().GetWorld().GetInput().GetKeyDown(engine::KeyCode::Space)) engine::StartRoutine(*this, ScreenShot());
}

engine::Routine ScreenShotMgr::ScreenShot() {
    const engine::Input& input = GetGameObject().GetWorld().GetInput();
    engine::Texture2D texture(input.ScreenWidth(), input.ScreenHeight(), engine::TextureFormat::RGB24);
    co_await engine::WaitForEndOfFrame{};

    texture.ReadPixels(engine::Graphics::Screen(), engine::RectInt{0, 0, input.ScreenWidth(), input.ScreenHeight()}, 0, 0);
    texture.Apply();
    const std::string folder = GetFolderPath(SpecialFolderPath).string() + PathName;
    if (WriteScreenShotFile(fmt::format(fmt::runtime(FILE_PATH), folder, m_imgIdx), texture.EncodeToPNG())) ++m_imgIdx;
}
