#pragma once
// RenderTexture: an off-screen target a camera draws into. One target at a time is the active
// one that Texture2D::ReadPixels reads from; with none active, reads come from the screen.

#include "engine/render/texture.h"

#include <memory>

namespace engine {

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 0);

    // The bits of the depth buffer asked for; headless drawing keeps no depth values.
    int Depth() const { return m_depthBits; }

    // Fills every pixel with the colour.
    void Clear(const glm::vec4& color);

    static const std::shared_ptr<RenderTexture>& Active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

private:
    int m_depthBits;
};

}  // namespace engine
