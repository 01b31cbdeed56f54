/*
 * Draws a camera by clearing its target to the camera's background. A camera with its own target
 * is drawn there alone, while one without forces a redraw of the whole shared screen, because what
 * shows there depends on every camera drawn into it.
 */
#include "engine/render/graphics.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"

#include <algorithm>
#include <memory>

namespace engine {

void Graphics::Draw(const Camera& camera, RenderTexture& target) {
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) target.Clear(camera.BackgroundColor());
}

void Graphics::Render(Camera& camera) {
    if (const auto& target = camera.TargetTexture())
        Draw(camera, *target);
    else
        Screen();
}

RenderTexture& Graphics::Screen() {
    static std::unique_ptr<RenderTexture> screen;
    const Input& input = World::Current().GetInput();
    // A size change replaces the texture, so a reference returned earlier does not outlive a
    // resize.
    if (!screen || screen->Width() != input.ScreenWidth() || screen->Height() != input.ScreenHeight())
        screen = std::make_unique<RenderTexture>(input.ScreenWidth(), input.ScreenHeight(), 24);
    screen->Clear(glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    std::vector<Camera*> cameras = Camera::AllCameras();
    std::erase_if(cameras, [](const Camera* camera) { return camera->TargetTexture() != nullptr; });
    // Later draws cover earlier ones, and the stable sort lets cameras of equal depth keep their
    // listed order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    for (const Camera* camera : cameras) Draw(*camera, *screen);
    return *screen;
}

}  // namespace engine
