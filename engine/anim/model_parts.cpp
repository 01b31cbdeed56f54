/*
 * Binds part names to transforms and writes placements back to them. Parts are only appended, so
 * an index stays valid and poses can keep their placements in plain lists beside this one.
 */
#include "engine/anim/model_parts.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Depth first, in child order; the root itself is not one of its parts.
Transform* FindDescendant(const Transform& root, std::string_view name) {
    // A child's whole subtree is searched before its next sibling, so with duplicate names the
    // first in that order is taken.
    for (Transform* child : root.Children()) {
        if (child->GetGameObject().Name() == name) return child;
        if (Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

int ModelParts::IndexOf(std::string_view name) {
    if (const auto found = m_index.find(name); found != m_index.end()) return found->second;
    Part part{std::string(name), nullptr, {}};
    if (Transform* transform = m_root ? FindDescendant(*m_root, name) : nullptr) {
        part.transform = transform;
        part.rest = {transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale()};
    } else {
        Log::Warning("{0} has no part named {1} to animate", m_root ? m_root->GetGameObject().Name() : "A model",
                     name);
    }
    const int index = Count();
    // A name that was not found is stored too, unbound and with a default rest placement, so later
    // lookups neither search nor warn again.
    m_parts.push_back(std::move(part));
    m_index.emplace(std::string(name), index);
    return index;
}

void ModelParts::Apply(const std::vector<PartTransform>& placements) const {
    for (size_t i = 0; i < m_parts.size() && i < placements.size(); ++i) {
        Transform* transform = m_parts[i].transform.Get();
        if (!transform) continue;
        transform->SetLocalPosition(placements[i].position);
        transform->SetLocalRotation(placements[i].rotation);
        transform->SetLocalScale(placements[i].scale);
    }
}

}  // namespace engine
