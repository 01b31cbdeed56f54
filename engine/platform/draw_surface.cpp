/*
 * Clears the whole drawing surface, bars included.
 */
#include "engine/platform/draw_surface.h"

#include <GLES3/gl3.h>

namespace engine {

void DrawSurface::ClearToBlack() {
    const glm::ivec2 size = DrawableSize();
    // An enabled scissor test would limit glClear to its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace engine
