#pragma once
// CoinGateCourse: the coin crowd's part of a level. Stands the band's rows of count gates
// across the track where the layout keeps room for them, lays the crowd's pile of coins half a
// spacing before the first row, and the multiplier strip where the finish line would stand,
// which moves the finish on past the strip. A band without gates or strip lays nothing.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/level/change_count_action.h"

#include <cstdint>
#include <functional>

namespace engine {
class GameObject;
class World;
}  // namespace engine
class CoinCrowd;
class MultiplierStrip;
struct LevelBand;
struct LevelLayout;

class CoinGateCourse : public engine::Component {
public:
    // Makes one gate of the kind and operand, `halfWidth` either side of its middle.
    using GateFactory = std::function<engine::GameObject&(engine::World&, ChangeCountAction, int32_t, float halfWidth)>;

    // Set by the scene builder.
    GateFactory m_buildGate;
    float m_trackHalfWidth = 5.0f;
    float m_finishLineBeforeStage = 0.0f;  // where the finish line stands, back from the stage
    int32_t m_startCoins = 10;             // the coins in the pile
    engine::Ref<CoinCrowd> m_crowd;
    engine::Ref<MultiplierStrip> m_strip;

    // Lays the layout's gate rows and the band's strip; `stageZ` is where the stage would stand
    // and moves past the strip.
    void Lay(const LevelLayout& layout, const LevelBand& band, float spacing, float& stageZ);

private:
    void LayGateRows(const LevelLayout& layout);
};
