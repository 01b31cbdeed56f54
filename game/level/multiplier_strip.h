#pragma once
// MultiplierStrip: the steps along the track after the last count gates, up to the finish
// line, each with a coin multiplier, in running order. The coin crowd carries the chef on:
// every m_coinsPerStep coins reach one step further, and the chef stops in the middle of the
// last step its crowd reaches (the first step with fewer coins than one step's worth, the last
// step at most). The step the chef stops on multiplies a won level's coins. Without steps
// every level pays its coins once and the chef runs on to the finish line.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class CoinCrowd;

class MultiplierStrip : public engine::Component {
public:
    // Set by the scene builder: the step template (a "Tile" a unit square, and a label by each
    // wall), tinted
    // from the lowest multiplier's colour to the highest's; the steps' depth along the track and
    // their width across it; the crowd whose coins carry the chef on.
    std::string m_stepTemplate;
    glm::vec4 m_lowColour{1.0f};
    glm::vec4 m_highColour{1.0f};
    float m_stepDepth = 2.0f;
    float m_halfWidth = 2.5f;
    int32_t m_coinsPerStep = 10;
    engine::Ref<CoinCrowd> m_crowd;

    // Lays the steps from z on, their multipliers in running order (values below 1 count as 1).
    void Lay(float z, std::vector<int32_t> multipliers);
    const std::vector<int32_t>& Steps() const { return m_steps; }
    // The length the steps take along the track.
    float Length() const { return m_stepDepth * static_cast<float>(m_steps.size()); }
    // The step a crowd of `coins` carries the chef to.
    size_t StepReached(int32_t coins) const;
    // The multiplier at z along the track: the step's there; before the strip, and without
    // steps, 1.
    int32_t MultiplierAt(float z) const;

    void Update() override;

private:
    void LaySteps();

    std::vector<int32_t> m_steps;
    std::vector<engine::Ref<engine::GameObject>> m_stepObjects;
    float m_startZ = 0.0f;
    bool m_stopSent = false;
};
