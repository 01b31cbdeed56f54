/*
 * Copies a framebuffer rectangle into a CPU texture, pixel by pixel through ToColor.
 */
#include "engine/render/gl/gl_read_pixels.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

namespace engine {

Texture2D ReadFramebuffer(const RectInt& rect) {
    // A zero or negative size becomes 1, so a 0 by 0 rectangle still reads one pixel.
    Texture2D frame(std::max(rect.width, 1), std::max(rect.height, 1));
    const auto width = static_cast<size_t>(frame.Width());
    std::vector<Color32> pixels(width * static_cast<size_t>(frame.Height()));
    // Rows arrive without padding, as the index y * width + x expects.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.x, rect.y, frame.Width(), frame.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x)
            frame.SetPixel(x, y, ToColor(pixels[static_cast<size_t>(y) * width + static_cast<size_t>(x)]));
    return frame;
}

}  // namespace engine
