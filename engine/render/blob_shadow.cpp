/*
 * Keeps the list of enabled shadows: OnEnable appends, OnDisable erases, and Enabled returns the
 * live list, so don't enable or disable while looping over it.
 */
#include "engine/render/blob_shadow.h"

#include <algorithm>

namespace engine {

namespace {

std::vector<BlobShadow*>& Registry() {
    static std::vector<BlobShadow*> shadows;
    return shadows;
}

}  // namespace

const std::vector<BlobShadow*>& BlobShadow::Enabled() { return Registry(); }

void BlobShadow::OnEnable() { Registry().push_back(this); }

void BlobShadow::OnDisable() { std::erase(Registry(), this); }

}  // namespace engine
