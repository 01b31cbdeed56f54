// The Renderer's public face over its GL implementation.
#include "engine/render/renderer.h"

#include "engine/render/gl/gl_renderer.h"

namespace engine {

Renderer::Renderer() : m_gl(std::make_unique<GlRenderer>()) {}

// Defined here, where GlRenderer is a complete type, as deleting it requires.
Renderer::~Renderer() = default;

// Validity is derived from the problem text rather than stored, so an empty Problem() and a true
// Valid() cannot disagree.
bool Renderer::Valid() const { return m_gl->Problem().empty(); }

const std::string& Renderer::Problem() const { return m_gl->Problem(); }

void Renderer::RenderFrame(World& world, RectInt viewport, RectInt scene, glm::ivec2 surface) {
    m_gl->RenderFrame(world, viewport, scene, surface);
}

void Renderer::UploadOnlyWhatNextFrameShows() { m_gl->UploadOnlyWhatNextFrameShows(); }

void Renderer::FrameShown() { m_gl->FrameShown(); }

int Renderer::FramesInFlight() const { return m_gl->FramesInFlight(); }

// Blocks until GL has completed every command issued so far, so the context must be current on the
// calling thread.
void Renderer::Finish() const { glFinish(); }

FrameStats Renderer::LastFrameStats() const { return m_gl->LastFrameStats(); }

Texture2D Renderer::ReadViewport() const { return m_gl->ReadViewport(); }

}  // namespace engine
