#pragma once
// Outline and Shadow: effects drawn with a UI element's graphic on the same object (an outline
// around the text, a shadow offset by the effect distance). They are separate types, so looking
// for a Shadow never finds an Outline.

#include "engine/core/component.h"

#include <glm/glm.hpp>

namespace engine {

class GraphicEffect : public Component {
public:
    glm::vec4 EffectColor() const { return m_effectColor; }
    void SetEffectColor(const glm::vec4& color) { m_effectColor = color; }
    // In canvas units, x right and y up.
    glm::vec2 EffectDistance() const { return m_effectDistance; }
    void SetEffectDistance(const glm::vec2& distance) { m_effectDistance = distance; }
    // Multiplies the effect's alpha by the graphic's.
    bool UseGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value) { m_useGraphicAlpha = value; }

private:
    glm::vec4 m_effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    glm::vec2 m_effectDistance{1.0f, -1.0f};
    bool m_useGraphicAlpha = true;
};

class Outline final : public GraphicEffect {};
class Shadow final : public GraphicEffect {};

}  // namespace engine
