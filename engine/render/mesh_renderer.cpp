/*
 * Keeps the list behind Enabled() current: a renderer registers when enabled and unregisters when
 * disabled.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/enabled_registry.h"

#include <algorithm>

namespace engine {

const std::vector<MeshRenderer*>& MeshRenderer::Enabled() { return EnabledRegistry<MeshRenderer>(); }

void MeshRenderer::OnEnable() { Register(this); }

void MeshRenderer::OnDisable() { Unregister(this); }

}  // namespace engine
