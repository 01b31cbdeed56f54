/*
 * Copies only the alpha each frame; the target keeps its own red, green and blue.
 */
#include "game/fx/fade_with.h"

#include "engine/ui/graphic.h"

void FadeWith::LateUpdate() {
    if (!m_source || !m_target) return;
    glm::vec4 color = m_target->Color();
    color.w = m_source->Color().w;
    m_target->SetColor(color);
}
