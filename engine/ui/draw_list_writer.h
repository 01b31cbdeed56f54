#pragma once
// DrawListWriter: appends quads to a draw list, one command for each run of quads that share
// a texture, shader, effect and clip rectangle, so that neighbours batch into one draw.

#include "engine/render/draw_list.h"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <optional>

namespace engine {

struct QuadStyle {
    const std::shared_ptr<const Texture2D>* texture = nullptr;  // nullptr: solid colour
    DrawShader shader = DrawShader::Sprite;
    bool grayscale = false;
    Color32 outlineColor{0, 0, 0, 0};
    float outlineWidth = 0.0f;
    float distanceSpread = 0.0f;
    std::optional<RectInt> clip;
};

class DrawListWriter {
public:
    explicit DrawListWriter(DrawList& list) : m_list(list) {}

    // Corners in the list's space: bottom left, top left, top right, bottom right; the uv
    // rectangle's lower-left and upper-right corners.
    void Quad(const QuadStyle& style, const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin, glm::vec2 uvMax,
              Color32 color);

private:
    DrawCommand& CommandFor(const QuadStyle& style);

    DrawList& m_list;
};

}  // namespace engine
