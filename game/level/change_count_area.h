#pragma once
// ChangeCountArea: a count gate, a trigger labelled with its operation, that changes the size
// of a group of pooled countable objects passing through it. A multiply gate turns each
// object that enters into m_actionValue objects; an add gate adds m_actionValue copies once
// for the whole group around the object that enters; a subtract gate returns up to
// m_actionValue colliders' objects around it to their pool. Multiply and add gates mark what
// they handle and every copy they make, and marked objects are ignored; subtract gates mark
// nothing. A divide gate consumes the group around the object that enters as an add gate does
// and cuts it to its count divided by m_actionValue, rounded down (7 through "÷2" leaves 3); an
// operand of 1 or less only marks the group.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "game/level/change_count_action.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class RichText;
}

class ChangeCountObj;

class ChangeCountArea : public engine::Component {
public:
    // Writes the label: "X{0}", "+{0}", "-{0}" or "÷{0}" with the operand.
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Set by the template.
    std::string m_triggerTag;
    float m_triggerRange = 2.0f;
    engine::LayerMask m_triggerMask = 0;
    ChangeCountAction m_action = ChangeCountAction::Multiple;
    int32_t m_actionValue = 0;
    std::string CloneObjName;  // the pool, a template path, that copies come from
    engine::Ref<engine::RichText> m_actionTxt;

private:
    void MutilpleAction(ChangeCountObj& origiObj);
    void AddAction(ChangeCountObj& origiObj);
    void SubAction(ChangeCountObj& origiObj);
    void DivideAction(ChangeCountObj& origiObj);

    // Writes the error line when there is no pool to copy from.
    bool HasCloneObjName() const;
    // A copy from the pool at origiObj's position plus the offset, facing its way, marked.
    void PlaceCopy(const ChangeCountObj& origiObj, const glm::vec3& offset) const;
    // The colliders within m_triggerRange of origiObj on the layers of m_triggerMask.
    std::vector<engine::Collider*> Neighbours(const ChangeCountObj& origiObj) const;
};
