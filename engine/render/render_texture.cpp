/*
 * Holds the one active render target in a function-local static that Active and SetActive share;
 * the stored pointer keeps that target alive until another one, or null, takes its place.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

namespace engine {

namespace {

std::shared_ptr<RenderTexture>& ActiveTarget() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : Texture(width, height, "render texture"), m_depthBits(depthBits) {}

void RenderTexture::Clear(const glm::vec4& color) {
    std::fill(MutablePixels().begin(), MutablePixels().end(), ToColor32(color));
}

const std::shared_ptr<RenderTexture>& RenderTexture::Active() { return ActiveTarget(); }

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) { ActiveTarget() = std::move(target); }

}  // namespace engine
