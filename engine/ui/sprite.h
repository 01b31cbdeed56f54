#pragma once
// Sprite: one named picture of a sprite atlas, with its size in pixels and the emoji or glyph
// text it is baked from.

#include <glm/glm.hpp>

#include <string>

namespace engine {

struct Sprite {
    std::string name;
    int width = 0;
    int height = 0;
    std::string atlas;  // the name of the atlas holding it
    std::string emoji;  // the text drawn into it; may be empty

    glm::vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
};

}  // namespace engine
