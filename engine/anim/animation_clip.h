#pragma once
// AnimationClip: a named, procedural clip. Sampling it at a time writes the local placements of
// the model's parts it moves into a pose; parts are named as the model's descendants are.

#include "engine/anim/animation_pose.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {

class AnimationClip {
public:
    using Sampler = std::function<void(float time, AnimationPose& pose)>;

    AnimationClip(std::string name, float length, bool loop, Sampler sampler)
        : m_name(std::move(name)), m_length(length), m_loop(loop), m_sampler(std::move(sampler)) {}

    const std::string& Name() const { return m_name; }
    // Seconds of one pass.
    float Length() const { return m_length; }
    bool Loop() const { return m_loop; }

    // The time is in 0..Length().
    void Sample(float time, AnimationPose& pose) const {
        if (m_sampler) m_sampler(time, pose);
    }

private:
    std::string m_name;
    float m_length;
    bool m_loop;
    Sampler m_sampler;
};

}  // namespace engine
