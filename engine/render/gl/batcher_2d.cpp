/*
 * Turns draw lists into few GL draw calls. Upload joins the lists into one vertex and one index
 * array and notes where each list's indices begin; Draw looks that start up, joins runs of
 * compatible commands, and has Apply set the texture, outline and scissor before each call. Both
 * stages share the vertex array and the record of uploaded lists, which is keyed by the list's
 * address. A list therefore has to stay in place and unchanged from its upload until it is drawn.
 */
#include "engine/render/gl/batcher_2d.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace engine {

namespace {

constexpr const char* kBatchVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// DISTANCE: the picture's alpha is a signed distance field (text), kept alone in the texture's
// red; GRAYSCALE: drawn desaturated. One variant for each mix, so a plain picture pays for neither.
constexpr const char* kBatchFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uPicture;
#ifdef DISTANCE
uniform vec4 uOutlineColor;
uniform float uOutlineWidth;  // in the field's 0..1 units
#endif
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
void main() {
#ifdef DISTANCE
    float distance = texture(uPicture, vUv).r;
    float soft = max(fwidth(distance) * 0.5, 1e-3);
    float fill = smoothstep(0.5 - soft, 0.5 + soft, distance);
    vec4 color = vec4(vColor.rgb, vColor.a * fill);
    if (uOutlineWidth > 0.0) {
        float edge = 0.5 - uOutlineWidth;
        float outer = smoothstep(edge - soft, edge + soft, distance);
        color = vec4(mix(uOutlineColor.rgb, vColor.rgb, fill), outer * mix(uOutlineColor.a, vColor.a, fill));
    }
#else
    vec4 color = texture(uPicture, vUv) * vColor;
#endif
#ifdef GRAYSCALE
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
    outColor = color;
}
)";

// Whether the second command draws with exactly the state of the first, right after it.
bool Continues(const DrawCommand& first, const DrawCommand& next) {
    // Draw compares each command with the one just before it, so runs can chain: ranges 0+6, 6+6
    // and 12+3 become one draw of 15 indices. The outline fields count only for Distance, as the
    // other shader variants never read them.
    return next.firstIndex == first.firstIndex + first.indexCount && next.texture == first.texture &&
           next.shader == first.shader && next.grayscale == first.grayscale &&
           (next.shader != DrawShader::Distance ||
            (next.outlineColor == first.outlineColor && next.outlineWidth == first.outlineWidth &&
             next.distanceSpread == first.distanceSpread)) &&
           next.clip == first.clip;
}

// A clip rectangle of the target in framebuffer pixels of the viewport showing it.
RectInt Scissor(const RectInt& clip, const RectInt& viewport, glm::ivec2 targetSize) {
    const float sx = static_cast<float>(viewport.width) / static_cast<float>(std::max(targetSize.x, 1));
    const float sy = static_cast<float>(viewport.height) / static_cast<float>(std::max(targetSize.y, 1));
    // Edges are rounded, not widths, so clips that touch in the target still touch on screen. At a
    // scale of 1.5, clips 0..3 and 3..6 share the edge 4.5, which rounds to 5 for both, giving
    // widths of 5 and 4.
    const int x0 = viewport.x + static_cast<int>(std::lround(static_cast<float>(clip.x) * sx));
    const int y0 = viewport.y + static_cast<int>(std::lround(static_cast<float>(clip.y) * sy));
    const int x1 = viewport.x + static_cast<int>(std::lround(static_cast<float>(clip.x + clip.width) * sx));
    const int y1 = viewport.y + static_cast<int>(std::lround(static_cast<float>(clip.y + clip.height) * sy));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The texels of the picture that the list's indices [first, first + count) sample, with one
// around them for the filter.
RectInt SampledPart(const DrawList& list, uint32_t first, uint32_t count, const Texture2D& picture) {
    // The bounds start inside out, so the first vertex with coordinates in 0..1 sets both of them.
    glm::vec2 low(1.0f), high(0.0f);
    for (uint32_t i = first; i < first + count; ++i) {
        // The caller has already cut the range to the list's indices; this skips an index that
        // points past its vertices.
        if (list.indices[i] >= list.vertices.size()) continue;
        const glm::vec2 uv = list.vertices[list.indices[i]].uv;
        low = glm::min(low, uv);
        high = glm::max(high, uv);
    }
    const glm::vec2 size(picture.Width(), picture.Height());
    // In a picture 64 texels wide, u from 0.25 to 0.5 covers texels 16 to 32, which the margin
    // widens to 15 to 33, a width of 18. The clamp keeps coordinates outside 0..1 within the
    // picture.
    const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(low * size)) - 1, glm::ivec2(0), glm::ivec2(size));
    // Clamping from below by `from` keeps the width and height from going negative.
    const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(high * size)) + 1, from, glm::ivec2(size));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace

namespace {

// The values are positions in the name list BatchVariant passes, so both must keep the same order.
enum BatchUniform : size_t { kBatchViewProjection, kBatchPicture, kOutlineColor, kOutlineWidth };

GlProgram BatchVariant(const char* name, const char* defines) {
    return GlProgram(name, kBatchVertex, kBatchFragment, defines, {"uViewProjection", "uPicture", "uOutlineColor", "uOutlineWidth"});
}

}  // namespace

// In the order VariantOf counts them.
Batcher2D::Batcher2D()
    : m_variants{BatchVariant("2D", ""), BatchVariant("2D/grayscale", "#define GRAYSCALE\n"),
                 BatchVariant("2D/distance", "#define DISTANCE\n"),
                 BatchVariant("2D/distance/grayscale", "#define DISTANCE\n#define GRAYSCALE\n")} {
    glGenVertexArrays(1, &m_vertexArray);
}

Batcher2D::~Batcher2D() { glDeleteVertexArrays(1, &m_vertexArray); }

void Batcher2D::Upload(std::span<const DrawList* const> lists) {
    m_vertexData.clear();
    m_indexData.clear();
    m_uploaded.clear();
    // Room for what the lists have room for, so these grow only when one of them did.
    size_t vertexRoom = 0;
    size_t indexRoom = 0;
    for (const DrawList* list : lists) {
        vertexRoom += list->vertices.capacity();
        indexRoom += list->indices.capacity();
    }
    m_vertexData.reserve(vertexRoom);
    m_indexData.reserve(indexRoom);
    for (const DrawList* list : lists) {
        m_uploaded.push_back({list, static_cast<uint32_t>(m_indexData.size())});
        // Indices count from their own list's first vertex. If the first list has 4 vertices and 6
        // indices, the second list's index 2 is stored as 6 and its firstIndex is 6.
        const auto base = static_cast<uint32_t>(m_vertexData.size());
        m_vertexData.insert(m_vertexData.end(), list->vertices.begin(), list->vertices.end());
        for (const uint32_t index : list->indices) m_indexData.push_back(base + index);
    }
    // Lists without indices are still recorded above, but Draw returns before it looks them up.
    if (m_indexData.empty()) return;
    // The element buffer binding is part of the vertex array's state, so the array is bound before
    // the indices are uploaded.
    glBindVertexArray(m_vertexArray);
    m_indices.Upload(std::span<const uint32_t>(m_indexData));
    // Each upload takes a slot of its own, so the vertex array is pointed at the one just filled.
    m_vertices.Upload(std::span<const DrawVertex>(m_vertexData));
    const GLsizei stride = sizeof(DrawVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(DrawVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, BufferOffset(offsetof(DrawVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so the colour bytes 0..255 reach the shader as 0..1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, BufferOffset(offsetof(DrawVertex, color)));
    glBindVertexArray(0);
}

uint32_t Batcher2D::IndicesOf(const DrawList& list) {
    for (const Uploaded& uploaded : m_uploaded)
        if (uploaded.list == &list) return uploaded.firstIndex;
    // This replaces the record of the earlier upload, so lists handed over before it are uploaded
    // again when they are next drawn. The list is then the only one in the buffer, hence a start
    // of 0.
    const DrawList* alone = &list;
    Upload(std::span(&alone, 1));
    return 0;
}

// Builds one tiny triangle for each mix of shader and grayscale. Neighbouring commands always
// differ in one of the two, so none merge and every variant gets a draw call of its own. The list
// keeps its identity matrix, which makes the positions clip space coordinates.
void Batcher2D::Warm(GlState& state, GlTextureCache& textures) {
    state.Reset();
    DrawList specks;
    for (const DrawShader shader : {DrawShader::Sprite, DrawShader::Distance})
        for (const bool grayscale : {false, true}) {
            const auto first = static_cast<uint32_t>(specks.vertices.size());
            for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1)})
                specks.vertices.push_back({glm::vec3(corner * 0.001f, 0.0f), corner, Color32{255, 255, 255, 255}});
            DrawCommand& command = specks.commands.emplace_back();
            command.shader = shader;
            command.grayscale = grayscale;
            command.firstIndex = static_cast<uint32_t>(specks.indices.size());
            command.indexCount = 3;
            specks.indices.insert(specks.indices.end(), {first, first + 1, first + 2});
        }
    // Only the depth test changes between the passes, so the second one reuses the geometry the
    // first uploaded.
    for (const bool depthTest : {false, true}) {
        specks.depthTest = depthTest;
        Draw(state, textures, specks, {0, 0, 1, 1}, {1, 1});
    }
}

size_t Batcher2D::VariantOf(const DrawCommand& command) {
    return (command.shader == DrawShader::Distance ? 2 : 0) + (command.grayscale ? 1 : 0);
}

void Batcher2D::Apply(GlState& state, GlTextureCache& textures, const DrawList& list, const DrawCommand& command,
                      uint32_t count, const RectInt& viewport, glm::ivec2 targetSize) {
    // `count` covers the whole merged run, so the part takes in what every joined command samples,
    // not just the first.
    std::optional<RectInt> sampled;
    if (textures.RestLater() && command.texture && command.texture->Width() > 0)
        sampled = SampledPart(list, command.firstIndex, count, *command.texture);
    state.BindTexture(textures.Get(command.texture,
                                   command.shader == DrawShader::Distance ? GlTextureCache::Alpha : GlTextureCache::Rgba,
                                   sampled));
    // glUniform calls write to the program in use, so Draw selects the variant before calling
    // this.
    if (command.shader == DrawShader::Distance) {
        const GlProgram& variant = m_variants[VariantOf(command)];
        glUniform4fv(variant.Uniform(kOutlineColor), 1, glm::value_ptr(ToColor(command.outlineColor)));
        // An outline of 2 texels with a spread of 8 gives 2 / 16 = 0.125, which puts the shader's
        // outer edge at 0.375. A negative width becomes 0, which turns the outline off.
        const float spread = command.distanceSpread > 0.0f ? command.distanceSpread : kDistanceSpread;
        glUniform1f(variant.Uniform(kOutlineWidth), std::max(0.0f, command.outlineWidth) / (2.0f * spread));
    }
    if (command.clip)
        state.SetScissor(Scissor(*command.clip, viewport, targetSize));
    else
        state.SetScissor(std::nullopt);
}

void Batcher2D::Draw(GlState& state, GlTextureCache& textures, const DrawList& list, const RectInt& viewport,
                     glm::ivec2 targetSize) {
    if (list.commands.empty() || list.indices.empty()) return;
    // Looked up before the vertex array is bound, because a lone upload leaves it unbound.
    const uint32_t listStart = IndicesOf(list);
    glBindVertexArray(m_vertexArray);
    state.SetBlend(BlendMode::Alpha);
    state.SetDepth(list.depthTest, false);
    state.SetCulling(false);
    // Uniforms stay with their program, so the matrix is set once for each variant this list uses,
    // and again on the next call, whose list may have another matrix.
    bool prepared[kVariants] = {};
    const uint32_t indexCount = static_cast<uint32_t>(list.indices.size());
    for (size_t i = 0; i < list.commands.size();) {
        const DrawCommand& first = list.commands[i];
        uint32_t count = first.indexCount;
        size_t next = i + 1;
        for (const DrawCommand* last = &first; next < list.commands.size() && Continues(*last, list.commands[next]);
             last = &list.commands[next], ++next)
            count += list.commands[next].indexCount;
        // Advanced before the checks below, so a skipped run cannot stall the loop.
        i = next;
        // Ranges past the list's indices are cut to what it holds.
        if (first.firstIndex >= indexCount) continue;
        // With 12 indices, a run of 6 starting at 9 is cut to 3. The check above keeps the
        // subtraction from wrapping.
        count = std::min(count, indexCount - first.firstIndex);
        const size_t look = VariantOf(first);
        const GlProgram& variant = m_variants[look];
        if (!variant.Valid()) continue;
        state.UseProgram(variant.Id());
        if (!prepared[look]) {
            glUniformMatrix4fv(variant.Uniform(kBatchViewProjection), 1, GL_FALSE, glm::value_ptr(list.viewProjection));
            glUniform1i(variant.Uniform(kBatchPicture), 0);
            prepared[look] = true;
        }
        Apply(state, textures, list, first, count, viewport, targetSize);
        // The offset is in bytes: a list starting at index 6 and a command at 3 give 9 x 4 = 36.
        state.DrawTriangles(static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                           BufferOffset((listStart + first.firstIndex) * sizeof(uint32_t)));
    }
    // The scissor also limits glClear, so the last command's clip must not outlive the list.
    state.SetScissor(std::nullopt);
    glBindVertexArray(0);
}

}  // namespace engine
