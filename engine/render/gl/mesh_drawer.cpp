#include "engine/render/gl/mesh_drawer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>

namespace engine {

namespace {

// One source, five variants: PICTURE samples the batch's page, and with CUTOUT cuts away its
// see-through parts; DISC draws a round soft disc over the quad (shadows, particles); STRIPES
// crosses the colour with stripes along world z, box-filtered over the pixel's footprint so far
// ones blend into their mean instead of shimmering; none of them is a plain colour. The light is
// worked out per vertex, and so is the fog (the track comes in pieces short enough that it reads
// as smooth); everything an instance holds alike reaches the fragments flat. A plain colour and
// stripes are lit and fogged whole at the corners (AT_CORNERS), so a fragment takes its colour
// as handed to it (and adds the stripes' share): on a flat face, where the light is the same at
// every corner, that is exactly the colour lit and fogged per pixel.
constexpr const char* kMeshVertex = R"(#version 300 es
#if !defined(PICTURE) && !defined(DISC)
#define AT_CORNERS
#endif
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in float aTextured;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aColor;
layout(location = 9) in vec4 aUvRect;
layout(location = 10) in vec4 aLook;
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec2 uFogRange;
#ifdef AT_CORNERS
uniform vec3 uFogColor;
out vec3 vLit;  // the colour lit and fogged
flat out float vAlpha;
#else
flat out vec4 vColor;
out vec3 vShade;
out float vFog;
#endif
#ifdef PICTURE
out highp vec2 vUv;
flat out float vTextured;
flat out float vPrinted;
#endif
#ifdef DISC
out vec2 vDiscUv;
flat out float vSoftFrom;
#endif
#ifdef STRIPES
out vec3 vStripeLit;  // what the stripes' colour adds to vLit, lit and fogged alike
out highp float vStripePhase;
flat out float vStripeShare;
#endif
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    // The inverse transpose of a rotation times a scale, without the inverse.
    mat3 m = mat3(aModel);
    vec3 scale2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-12));
    vec3 normal = normalize(m * (aNormal / scale2));
    vec3 shade = aLook.x > 0.5 ? uAmbient + uLightColor * max(dot(normal, uToLight), 0.0) : vec3(1.0);
    float fog = aLook.y * smoothstep(uFogRange.x, uFogRange.y, length(world.xyz - uCameraPosition));
#ifdef AT_CORNERS
    vec3 kept = shade * (1.0 - fog);
    vLit = aColor.rgb * kept + uFogColor * fog;
    vAlpha = aColor.a;
#else
    vColor = aColor;
    vShade = shade;
    vFog = fog;
#endif
#ifdef PICTURE
    vUv = aUvRect.xy + aUv * aUvRect.zw;
    vTextured = aTextured;
    vPrinted = aLook.w;
#endif
#ifdef DISC
    vDiscUv = aUv * 2.0 - 1.0;
    vSoftFrom = aLook.z;
#endif
#ifdef STRIPES
    vStripeLit = (aUvRect.rgb - aColor.rgb) * kept;
    vStripePhase = world.z / aUvRect.w;
    vStripeShare = aLook.z;
#endif
}
)";

constexpr const char* kMeshFragment = R"(#version 300 es
#if !defined(PICTURE) && !defined(DISC)
#define AT_CORNERS
#endif
precision mediump float;
#ifdef AT_CORNERS
in vec3 vLit;
flat in float vAlpha;
#else
uniform vec3 uFogColor;
flat in vec4 vColor;
in vec3 vShade;
in float vFog;
#endif
#ifdef PICTURE
uniform sampler2D uPicture;
in highp vec2 vUv;
flat in float vTextured;
flat in float vPrinted;
#endif
#ifdef DISC
in vec2 vDiscUv;
flat in float vSoftFrom;
#endif
#ifdef STRIPES
in vec3 vStripeLit;
in highp float vStripePhase;
flat in float vStripeShare;
// How much of the periods up to `phase` the stripes cover.
highp float StripesUpTo(highp float phase, float share) {
    return floor(phase) * share + min(fract(phase), share);
}
#endif
out vec4 outColor;
void main() {
#ifdef AT_CORNERS
    vec4 color = vec4(vLit, vAlpha);
#ifdef STRIPES
    highp float footprint = max(fwidth(vStripePhase), 1e-4);
    float covered = clamp((StripesUpTo(vStripePhase + 0.5 * footprint, vStripeShare) -
                           StripesUpTo(vStripePhase - 0.5 * footprint, vStripeShare)) / footprint, 0.0, 1.0);
    color.rgb += vStripeLit * covered;
#endif
#else
    vec4 color = vColor;
#ifdef PICTURE
    vec4 picture = texture(uPicture, vUv);
    // Printed over the colour (closed meshes), or multiplied with it (cards).
    vec4 printed = vec4(mix(color.rgb, picture.rgb, vTextured * picture.a), color.a);
    color = mix(color * mix(vec4(1.0), picture, vTextured), printed, vPrinted);
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
    color.a = 1.0;
#endif
    color.rgb *= vShade;
#ifdef DISC
    color.a *= (1.0 - smoothstep(vSoftFrom, 1.0, length(vDiscUv))) * (1.0 - vFog);
#else
    color.rgb = mix(color.rgb, uFogColor, vFog);
#endif
#endif
    outColor = color;
}
)";

enum MeshUniform : size_t {
    kViewProjection,
    kCameraPosition,
    kToLight,
    kLightColor,
    kAmbient,
    kFogColor,
    kFogRange,
    kPicture,
};

GlProgram MeshVariant(const char* name, const char* defines) {
    return GlProgram(name, kMeshVertex, kMeshFragment, defines,
                     {"uViewProjection", "uCameraPosition", "uToLight", "uLightColor", "uAmbient", "uFogColor",
                      "uFogRange", "uPicture"});
}

void SetUniforms(const GlProgram& variant, const MeshDrawer::View& view) {
    const LightingSettings& lighting = *view.lighting;
    glUniformMatrix4fv(variant.Uniform(kViewProjection), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(variant.Uniform(kCameraPosition), 1, glm::value_ptr(view.cameraPosition));
    const glm::vec3 toLightDirection = -glm::normalize(lighting.lightDirection);
    glUniform3fv(variant.Uniform(kToLight), 1, glm::value_ptr(toLightDirection));
    glUniform3fv(variant.Uniform(kLightColor), 1, glm::value_ptr(lighting.lightColor));
    glUniform3fv(variant.Uniform(kAmbient), 1, glm::value_ptr(lighting.ambientColor));
    glUniform3fv(variant.Uniform(kFogColor), 1, glm::value_ptr(lighting.fogColor));
    glUniform2f(variant.Uniform(kFogRange), lighting.fogStart, std::max(lighting.fogEnd, lighting.fogStart + 1e-3f));
    glUniform1i(variant.Uniform(kPicture), 0);
}

}  // namespace

// In the order of kSolid, kPicture, kCutout, kDisc, kStriped.
MeshDrawer::MeshDrawer()
    : m_variants{MeshVariant("mesh", ""), MeshVariant("mesh/picture", "#define PICTURE\n"),
                 MeshVariant("mesh/cutout", "#define PICTURE\n#define CUTOUT\n"), MeshVariant("mesh/disc", "#define DISC\n"),
                 MeshVariant("mesh/stripes", "#define STRIPES\n")} {
    for (size_t i = 0; i < m_meshes.size(); ++i) m_meshes[i] = std::make_unique<GlMesh>(static_cast<PrimitiveMesh>(i));
}

MeshDrawer::~MeshDrawer() = default;

void MeshDrawer::Upload(std::span<const SceneBatcher> scenes) {
    m_gathered.clear();
    m_uploaded.clear();
    // Room for what the scenes have room for, so this grows only when one of them did.
    size_t room = 0;
    for (const SceneBatcher& scene : scenes) room += scene.Instances().capacity();
    m_gathered.reserve(room);
    for (const SceneBatcher& scene : scenes) {
        m_uploaded.push_back({&scene, static_cast<uint32_t>(m_gathered.size())});
        m_gathered.insert(m_gathered.end(), scene.Instances().begin(), scene.Instances().end());
    }
    if (!m_gathered.empty()) m_instances.Upload(std::span<const MeshInstance>(m_gathered));
}

uint32_t MeshDrawer::InstancesOf(const SceneBatcher& scene) {
    for (const Uploaded& uploaded : m_uploaded)
        if (uploaded.scene == &scene) return uploaded.firstInstance;
    Upload(std::span(&scene, 1));
    return 0;
}

size_t MeshDrawer::VariantOf(const MeshBatch& batch) {
    if (batch.pass == BatchPass::Shadow || batch.pass == BatchPass::Particles) return kDisc;
    if (batch.striped) return kStriped;
    if (!batch.picture) return kSolid;
    return batch.cutout ? kCutout : kPicture;
}

void MeshDrawer::DrawOpaque(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view) {
    Draw(state, textures, scene, view, true);
}

void MeshDrawer::DrawBlended(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view) {
    Draw(state, textures, scene, view, false);
}

void MeshDrawer::Draw(GlState& state, GlTextureCache& textures, const SceneBatcher& scene, const View& view,
                      bool opaque) {
    if (scene.Batches().empty()) return;
    const uint32_t firstInstance = InstancesOf(scene);
    bool prepared[kVariants] = {};
    bool drew = false;
    for (const MeshBatch& batch : scene.Batches()) {
        if ((batch.pass == BatchPass::Opaque) != opaque) continue;
        const size_t look = VariantOf(batch);
        const GlProgram& variant = m_variants[look];
        if (!variant.Valid()) continue;
        state.UseProgram(variant.Id());
        if (!prepared[look]) {
            SetUniforms(variant, view);
            prepared[look] = true;
        }
        if (batch.picture) state.BindTexture(textures.Get(*batch.picture));
        DrawBatch(state, batch, firstInstance, opaque);
        drew = true;
    }
    if (drew) glBindVertexArray(0);
}

void MeshDrawer::DrawBatch(GlState& state, const MeshBatch& batch, uint32_t firstInstance, bool opaque) {
    state.SetBlend(opaque ? BlendMode::Opaque : BlendMode::Alpha);
    state.SetDepth(true, opaque);
    state.SetCulling(IsClosed(batch.mesh));
    const GlMesh& mesh = *m_meshes[static_cast<size_t>(batch.mesh)];
    mesh.Bind(m_instances.Name(), firstInstance + batch.firstInstance);
    state.DrawTriangles(mesh.IndexCount(), GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch.instanceCount));
}

void MeshDrawer::Warm(GlState& state, GlTextureCache& textures) {
    // With the state a frame starts with, two specks in the middle of the target, which the
    // next frame's clear wipes out. A software driver builds code for each pass, for culled
    // meshes and not, and for instances at the start of the buffer and past it.
    state.Reset();
    const MeshInstance speck{.model = glm::scale(glm::mat4(1.0f), glm::vec3(0.01f))};
    const MeshInstance specks[2] = {speck, speck};
    m_instances.Upload(std::span<const MeshInstance>(specks));
    m_uploaded.clear();
    const LightingSettings lighting;
    const View view{glm::mat4(1.0f), glm::vec3(0.0f), &lighting};
    state.BindTexture(textures.White());
    for (const GlProgram& variant : m_variants) {
        if (!variant.Valid()) continue;
        state.UseProgram(variant.Id());
        SetUniforms(variant, view);
        for (const PrimitiveMesh mesh : {PrimitiveMesh::Box, PrimitiveMesh::Quad})
            for (const bool opaque : {true, false})
                for (const uint32_t first : {0u, 1u})
                    DrawBatch(state, {.mesh = mesh, .instanceCount = 1}, first, opaque);
    }
    glBindVertexArray(0);
    state.ResetStats();
}

}  // namespace engine
