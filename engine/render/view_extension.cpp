#include "engine/render/view_extension.h"

#include <algorithm>

namespace engine {

glm::mat4 ExtendProjection(const glm::mat4& projection, const RectInt& screen, const RectInt& scene) {
    // Normalised device coordinates of the screen into those of the scene, per axis: scaled by
    // the sizes' ratio and moved by the screen's offset inside the scene; in clip space the
    // offset goes with w, so it holds for perspective and orthographic views alike.
    const auto axis = [](int screenStart, int screenSize, int sceneStart, int sceneSize) {
        const float size = static_cast<float>(std::max(sceneSize, 1));
        const float scale = static_cast<float>(screenSize) / size;
        const float offset = (2.0f * static_cast<float>(screenStart - sceneStart) + static_cast<float>(screenSize)) / size - 1.0f;
        return glm::vec2(scale, offset);
    };
    const glm::vec2 x = axis(screen.x, screen.width, scene.x, scene.width);
    const glm::vec2 y = axis(screen.y, screen.height, scene.y, scene.height);
    glm::mat4 toScene(1.0f);
    toScene[0][0] = x[0];
    toScene[3][0] = x[1];
    toScene[1][1] = y[0];
    toScene[3][1] = y[1];
    return toScene * projection;
}

}  // namespace engine
