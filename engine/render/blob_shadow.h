#pragma once
// BlobShadow: a soft dark disc on the ground under its object, following it on x and z.

#include "engine/core/component.h"

#include <vector>

namespace engine {

class BlobShadow : public Component {
public:
    float Radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    // Darkness at the centre, fading to nothing at the rim.
    float Opacity() const { return m_opacity; }
    void SetOpacity(float opacity) { m_opacity = opacity; }
    // The world height of the ground the disc lies on.
    float GroundHeight() const { return m_groundHeight; }
    void SetGroundHeight(float height) { m_groundHeight = height; }

    // Enabled shadows of every world, in the order they were enabled.
    static const std::vector<BlobShadow*>& Enabled();

    void OnEnable() override;
    void OnDisable() override;

private:
    float m_radius = 0.5f;
    float m_opacity = 0.25f;
    float m_groundHeight = 0.02f;
};

}  // namespace engine
