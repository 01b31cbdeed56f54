#pragma once
// CommonMoneyAnimUnit: one coin of a coin burst. It jumps out by a random offset, waits a
// moment and flies to its target, then switches itself off and reports its landing.

#include "engine/core/component.h"

#include <glm/glm.hpp>

#include <functional>

class CommonMoneyAnimUnit : public engine::Component {
public:
    // Bursts by up to m_flyRange along x and y, over 0.4 s.
    void PlayAnim(const glm::vec3& targetPos);
    // Bursts by exactly flyRange over flyTime1 seconds.
    void PlayAnim(const glm::vec3& targetPos, const glm::vec3& flyRange, float flyTime1);

    // The largest burst offset along x and along y, in local units.
    float m_flyRange = 200.0f;
    // Called as the coin lands, after it switches off; may be empty.
    std::function<void()> m_onLand;

private:
    void OnFlyAnimOK();
};
