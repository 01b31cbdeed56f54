#pragma once
// Sprite: one named picture of a sprite atlas, with its size in pixels and the emoji or glyph
// text it is baked from.

#include "engine/render/texture.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace engine {

class Texture2D;

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::string atlas;  // the name of the atlas holding it
    std::string emoji;  // the text drawn into it; may be empty
    // The baked picture: the atlas page and the sprite's pixel rectangle in it (origin bottom
    // left, as the page's rows). No page when the atlas is not baked: it draws as its colour.
    std::shared_ptr<const Texture2D> page;
    RectInt pageRect;

    glm::vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

}  // namespace engine
