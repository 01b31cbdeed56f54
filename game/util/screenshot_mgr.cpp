/*
 * Turns a key press into a capture request and, when the picture arrives in the callback, encodes
 * a copy of it as PNG and writes it under the current number.
 */
#include "game/util/screenshot_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture2d.h"
#include "game/util/screenshot_file.h"

#include <fmt/format.h>

void ScreenShotMgr::Update() {
    if (GetGameObject().GetWorld().GetInput().GetKeyDown(engine::KeyCode::Space)) ScreenShot();
}

void ScreenShotMgr::ScreenShot() {
    engine::ScreenCapture& screen = GetGameObject().GetWorld().GetScreenCapture();
    // The Ref is tested when the picture arrives, so an empty one drops the picture.
    screen.Request([self = engine::Ref<ScreenShotMgr>(this)](const engine::Texture2D& picture) {
        if (self) self->Save(picture);
    });
}

void ScreenShotMgr::Save(const engine::Texture2D& picture) {
    // RGB24 has no alpha channel, so the saved picture is opaque.
    engine::Texture2D texture(picture.Width(), picture.Height(), engine::TextureFormat::RGB24);
    texture.SetPixels32(picture.Pixels32());
    texture.Apply();
    // With Desktop and a PathName of "Shots" the folder ends in "DesktopShots"; a subfolder needs
    // "/Shots".
    const std::string folder = GetFolderPath(SpecialFolderPath).string() + PathName;
    if (WriteScreenShotFile(fmt::format(fmt::runtime(FILE_PATH), folder, m_imgIdx), texture.EncodeToPNG())) ++m_imgIdx;
}
