#pragma once
// A camera's view drawn into a larger rectangle than the screen it was framed for: a tall phone's
// extra height shows more of the world above and below, while everything on the screen itself
// lands on the same pixels as before (so screen points, the UI and taps stay where they were).

#include "engine/render/texture.h"

#include <glm/glm.hpp>

namespace engine {

// The projection for drawing into `scene` (framebuffer pixels, around `screen`) what
// `projection` shows in `screen`.
glm::mat4 ExtendProjection(const glm::mat4& projection, const RectInt& screen, const RectInt& scene);

}  // namespace engine
