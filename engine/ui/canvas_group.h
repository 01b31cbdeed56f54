#pragma once
// CanvasGroup: one alpha (and raycast switch) for a whole UI subtree.

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }

private:
    float m_alpha = 1.0f;
    bool m_blocksRaycasts = true;
    bool m_interactable = true;
};

}  // namespace engine
