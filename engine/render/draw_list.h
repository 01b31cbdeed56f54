#pragma once
// DrawList: flat 2D geometry ready for the GPU: textured, coloured triangles in commands that
// share a texture, a shader, a clip rectangle and a transform. The UI fills lists; the renderer
// draws them in order. Clearing keeps the storage, so a steady frame allocates nothing.

#include "engine/render/texture.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Texture2D;

struct DrawVertex {
    glm::vec3 position;  // pixels of the target (screen lists) or world units (world lists)
    glm::vec2 uv;        // 0..1 over the texture, v = 0 at the texture's bottom row (its first stored row)
    Color32 color;       // multiplied with the texture; straight (not premultiplied) alpha
};

enum class DrawShader : uint8_t {
    Sprite,    // texture x colour; without a texture the colour alone
    Distance,  // the texture's alpha is a signed distance field (text): sharp edges, an outline
};

struct DrawCommand {
    std::shared_ptr<const Texture2D> texture;  // nullptr: solid colour
    DrawShader shader = DrawShader::Sprite;
    bool grayscale = false;                    // drawn desaturated
    // Distance shader only: the outline around the glyphs, its width in distance-field texels.
    Color32 outlineColor{0, 0, 0, 0};
    float outlineWidth = 0.0f;
    // Distance shader only: the texels from the outline (alpha 0.5) to where the field reaches
    // alpha 0 (outside) and 1 (inside); alpha = 0.5 + texels inside / (2 x spread).
    float distanceSpread = 0.0f;
    std::optional<RectInt> clip;  // in target pixels, origin bottom left; nullopt: no clipping
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct DrawList {
    // Screen lists: pixels to clip space of the target. World lists: the camera's view and
    // projection.
    glm::mat4 viewProjection{1.0f};
    bool depthTest = false;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
};

}  // namespace engine
