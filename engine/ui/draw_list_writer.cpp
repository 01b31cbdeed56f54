/*
 * Turns styled quads into vertices, indices and commands of one draw list. Each quad first gets a
 * command from CommandFor, then appends its geometry and lengthens that command's index range.
 */
#include "engine/ui/draw_list_writer.h"

namespace engine {

DrawCommand& DrawListWriter::CommandFor(const QuadStyle& style) {
    const Texture2D* texture = style.texture ? style.texture->get() : nullptr;
    if (!m_list.commands.empty()) {
        // Only the last command is a candidate: joining an earlier one would change the drawing
        // order. Styles A, B, A therefore give three commands.
        DrawCommand& last = m_list.commands.back();
        if (last.texture.get() == texture && last.shader == style.shader && last.grayscale == style.grayscale &&
            last.outlineColor == style.outlineColor && last.outlineWidth == style.outlineWidth &&
            last.distanceSpread == style.distanceSpread && last.clip == style.clip)
            return last;
    }
    DrawCommand& command = m_list.commands.emplace_back();
    if (style.texture) command.texture = *style.texture;
    command.shader = style.shader;
    command.grayscale = style.grayscale;
    command.outlineColor = style.outlineColor;
    command.outlineWidth = style.outlineWidth;
    command.distanceSpread = style.distanceSpread;
    command.clip = style.clip;
    // Taken before the quad's indices are appended, so the range starts at its first index.
    command.firstIndex = static_cast<uint32_t>(m_list.indices.size());
    return command;
}

void DrawListWriter::Quad(const QuadStyle& style, const std::array<glm::vec3, 4>& corners, glm::vec2 uvMin,
                          glm::vec2 uvMax, Color32 color) {
    DrawCommand& command = CommandFor(style);
    const auto first = static_cast<uint32_t>(m_list.vertices.size());
    m_list.vertices.push_back({corners[0], {uvMin.x, uvMin.y}, color});
    m_list.vertices.push_back({corners[1], {uvMin.x, uvMax.y}, color});
    m_list.vertices.push_back({corners[2], {uvMax.x, uvMax.y}, color});
    m_list.vertices.push_back({corners[3], {uvMax.x, uvMin.y}, color});
    // Two triangles share the diagonal from corner 0 to corner 2. With 4 vertices already in the
    // list, the indices are 4, 5, 6, 4, 6, 7.
    for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) m_list.indices.push_back(first + index);
    command.indexCount += 6;
}

}  // namespace engine
