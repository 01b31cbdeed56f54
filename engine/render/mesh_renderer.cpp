/*
 * Keeps one process-wide list of raw pointers to enabled renderers: enabling appends and disabling
 * removes, so a disabled renderer is not reached through it.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return Registry(); }

void MeshRenderer::OnEnable() { Registry().push_back(this); }

void MeshRenderer::OnDisable() { std::erase(Registry(), this); }

}  // namespace engine
