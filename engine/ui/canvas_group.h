#pragma once
// CanvasGroup: one alpha (and raycast switch) for a whole UI subtree.

#include "engine/core/component.h"

namespace engine {

class GameObject;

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

// What the enabled canvas groups around an element add up to: the product of their alphas;
// raycasts and interaction pass only where every group lets them.
struct GroupState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    bool interactable = true;
};

// `outer` combined with the enabled groups on this one object.
GroupState CombineGroups(GroupState outer, const GameObject& object);
// The groups on the object and all its ancestors.
GroupState GroupStateOf(const GameObject& object);

}  // namespace engine
