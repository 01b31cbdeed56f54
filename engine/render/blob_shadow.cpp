/*
 * Keeps enabled shadows in a shared registry: OnEnable adds one, OnDisable removes it, Enabled
 * returns the list.
 */
#include "engine/render/blob_shadow.h"

#include "engine/core/enabled_registry.h"

#include <algorithm>

namespace engine {

const std::vector<BlobShadow*>& BlobShadow::Enabled() { return EnabledRegistry<BlobShadow>(); }

void BlobShadow::OnEnable() { Register(this); }

void BlobShadow::OnDisable() { Unregister(this); }

}  // namespace engine
