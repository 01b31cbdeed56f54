/*
 * A collider entering the trigger is filtered by tag, component and mark, then handed to the one
 * action the gate is set to. Multiply and add place copies taken from the pool; subtract and
 * divide send objects back to it. The mark HasTriggerMultipleArea, kept on the objects themselves,
 * is what stops one group from setting off gates again and again. Add, subtract and divide work on
 * whatever the sphere query around the entering object returns.
 */
#include "game/level/change_count_area.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/ui/rich_text.h"
#include "game/core/pool_manager.h"
#include "game/core/singleton.h"
#include "game/level/change_count_obj.h"

#include <fmt/format.h>

namespace {

std::string LabelOf(ChangeCountAction action, int32_t value) {
    switch (action) {
        case ChangeCountAction::Multiple: return fmt::format("X{0}", value);
        case ChangeCountAction::Add: return fmt::format("+{0}", value);
        case ChangeCountAction::Sub: return fmt::format("-{0}", value);
        case ChangeCountAction::Divide: return fmt::format("\u00F7{0}", value);
    }
    // Reached only by a value outside the four named actions, which gets an empty label.
    return {};
}

Kavo::Pool::PoolManager& Pools() { return Kavo::Singleton<Kavo::Pool::PoolManager>::Instance(); }

}  // namespace

void ChangeCountArea::Awake() {
    if (engine::RichText* label = m_actionTxt.Get()) label->SetText(LabelOf(m_action, m_actionValue));
}

void ChangeCountArea::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(m_triggerTag)) return;
    ChangeCountObj* entered = other.GetGameObject().GetComponent<ChangeCountObj>();
    // Copies are placed close to the object that entered and may touch this trigger too; their
    // mark ends the call here, so they do not multiply in turn.
    if (!entered || entered->HasTriggerMultipleArea) return;
    switch (m_action) {
        case ChangeCountAction::Multiple: return MutilpleAction(*entered);
        case ChangeCountAction::Add: return AddAction(*entered);
        case ChangeCountAction::Sub: return SubAction(*entered);
        case ChangeCountAction::Divide: return DivideAction(*entered);
    }
}

void ChangeCountArea::MutilpleAction(ChangeCountObj& origiObj) {
    if (!HasCloneObjName()) return;
    // Starts at 1 because the entering object counts towards the result: an operand of 3 places
    // two copies. An operand of 1 or less places none, yet the object is still marked.
    for (int32_t i = 1; i < m_actionValue; ++i) {
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const int y = engine::Random::Range(-1, 1);
        PlaceCopy(origiObj, glm::vec3(x, static_cast<float>(y), 0.0f));
    }
    origiObj.HasTriggerMultipleArea = true;
}

void ChangeCountArea::AddAction(ChangeCountObj& origiObj) {
    // Checked before any marking, so a gate without a pool name leaves the group unmarked.
    if (!HasCloneObjName()) return;
    // The whole group around the entering object is consumed, so the gate fires once for it.
    for (engine::Collider* neighbour : Neighbours(origiObj))
        if (auto* counted = neighbour->GetGameObject().GetComponent<ChangeCountObj>())
            counted->HasTriggerMultipleArea = true;
    // Starts at 0, unlike the multiply loop: an operand of 3 places three copies beside the
    // existing group.
    for (int32_t i = 0; i < m_actionValue; ++i) {
        const float x = engine::Random::Range(-2.5f, 2.5f);
        const float y = engine::Random::Range(-2.0f, 2.0f);
        PlaceCopy(origiObj, glm::vec3(x, y, 0.0f));
    }
}

void ChangeCountArea::SubAction(ChangeCountObj& origiObj) {
    int32_t remaining = m_actionValue;
    // Every collider visited counts against the operand, countable or not.
    for (engine::Collider* neighbour : Neighbours(origiObj)) {
        // With an operand of 3 and neighbours found in the order countable, wall, countable,
        // countable, the third step uses up the operand, so two objects are recovered and the last
        // stays.
        if (remaining <= 0) break;
        engine::GameObject& object = neighbour->GetGameObject();
        if (object.GetComponent<ChangeCountObj>()) Pools().RecoverObject(object);
        --remaining;
    }
}

void ChangeCountArea::DivideAction(ChangeCountObj& origiObj) {
    // The group is consumed as an add gate consumes it, then cut to its count divided by the
    // operand, rounded down: those the query found first go back to their pool.
    std::vector<engine::GameObject*> group;
    for (engine::Collider* neighbour : Neighbours(origiObj))
        if (auto* counted = neighbour->GetGameObject().GetComponent<ChangeCountObj>()) {
            counted->HasTriggerMultipleArea = true;
            group.push_back(&counted->GetGameObject());
        }
    // Also keeps zero out of the division below and a negative operand out of the cast to size_t.
    if (m_actionValue <= 1) return;
    // Seven objects with an operand of 2 keep 3, so the loop recovers indices 0 to 3. A group
    // smaller than the operand keeps 0 and is recovered whole.
    const size_t kept = group.size() / static_cast<size_t>(m_actionValue);
    for (size_t i = 0; i + kept < group.size(); ++i) Pools().RecoverObject(*group[i]);
}

bool ChangeCountArea::HasCloneObjName() const {
    if (!CloneObjName.empty()) return true;
    engine::Log::Error("no clone obj name can clone");
    return false;
}

void ChangeCountArea::PlaceCopy(const ChangeCountObj& origiObj, const glm::vec3& offset) const {
    engine::GameObject* copy = Pools().GetObject(CloneObjName);
    if (!copy) return;  // the pool has said why
    const engine::Transform& origin = origiObj.GetTransform();
    engine::Transform& placed = copy->GetTransform();
    placed.SetPosition(origin.Position() + offset);
    // Looking at a point ahead of its own position gives the copy a heading parallel to the
    // original's, whatever the offset.
    placed.LookAt(placed.Position() + origin.Forward());
    if (auto* counted = copy->GetComponent<ChangeCountObj>()) {
        // The mark is set after OnCopy, so it holds even if an override resets the object's state.
        counted->OnCopy();
        counted->HasTriggerMultipleArea = true;
    }
}

std::vector<engine::Collider*> ChangeCountArea::Neighbours(const ChangeCountObj& origiObj) const {
    return GetGameObject().GetWorld().GetPhysics().OverlapSphere(origiObj.GetTransform().Position(), m_triggerRange,
                                                                 m_triggerMask);
}
