/*
 * Holds one placement per known part, filled up with rest placements whenever the shared part list
 * has grown since the last call.
 */
#include "engine/anim/animation_pose.h"

namespace engine {

PartTransform AnimationPose::Rest(std::string_view part) { return m_parts.At(m_parts.IndexOf(part)).rest; }

void AnimationPose::Set(std::string_view part, const PartTransform& local) {
    const int index = m_parts.IndexOf(part);
    // IndexOf may just have added the part, so the list has to grow before it is indexed.
    Cover();
    m_placements[static_cast<size_t>(index)] = local;
}

void AnimationPose::Reset() {
    m_placements.clear();
    Cover();
}

const std::vector<PartTransform>& AnimationPose::Placements() {
    Cover();
    return m_placements;
}

void AnimationPose::Cover() {
    for (int i = static_cast<int>(m_placements.size()); i < m_parts.Count(); ++i)
        m_placements.push_back(m_parts.At(i).rest);
}

}  // namespace engine
