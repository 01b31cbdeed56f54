#pragma once
// Reads a rectangle of the current framebuffer back into a texture, bottom row first.

#include "engine/render/texture2d.h"

namespace engine {

Texture2D ReadFramebuffer(const RectInt& rect);

}  // namespace engine
