#pragma once
// AutoplayBot: plays the game through the scripted pointer the way a player does: taps the
// start screen, keeps a finger down and slides it to steer towards the pickup it wants in the
// door pair ahead (under either scheme: aiming the heading, or dragging the chef across), runs
// through one gate of each row of count gates (perfect: the one that leaves the coin crowd the
// most coins; miss: the fewest; random: one drawn per row), and presses the finish screen's
// continue button and the rank board's.

#include "app/command_line.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "game/level/clear_path.h"
#include "game/level/level_object.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class World;
class RectTransform;
}  // namespace engine
class BinaryDoor;
class UIWindow;

class AutoplayBot {
public:
    AutoplayBot(AutoplayMode mode, uint32_t seed) : m_mode(mode), m_random(seed) {}

    // Looks at the screen and queues this frame's pointer input; call before each frame.
    void BeforeFrame(engine::World& world);

private:
    enum class Finger { Up, Tapping, Steering };

    // Taps the button if it shows on the shown window.
    bool TapShownButton(engine::World& world, const UIWindow& window, const engine::Button* button);
    bool TapButtonOf(engine::World& world, const engine::RectTransform& target);
    void Steer(engine::World& world);
    // Where the character should be next (x, z): at the pickup it wants in the next door pair,
    // or on the way through the obstacles before it, if either lies ahead.
    std::optional<glm::vec2> NextTarget(engine::World& world, const glm::vec3& player);
    std::optional<glm::vec2> NextDoorTarget(const glm::vec3& player);
    // The middle of the gate it takes in the next row of count gates, if one lies ahead.
    std::optional<glm::vec2> NextGateTarget(const glm::vec3& player);
    size_t ChosenGate(const GateRowPlan& row);
    // Remembers the level's door pairs, the recipe's ingredients and, unless it plays at
    // random, the way through the level's map patterns.
    void LearnLevel(engine::World& world);
    void LearnWayThroughPatterns();
    bool WantsRightPickup(const BinaryDoor& door);
    void Lift(engine::World& world);

    AutoplayMode m_mode;
    engine::RandomGenerator m_random;
    Finger m_finger = Finger::Up;
    glm::vec2 m_anchor{0.0f};
    float m_pressedAtX = 0.0f;  // where across the track the chef was as the finger went down
    int m_wrongTaken = 0;
    int m_levelSeen = -1;
    int m_decidedDoor = 0;  // instance id of the pair the choice was made for
    bool m_decidedRight = true;
    int m_learnedLevel = -1;  // the level m_doors and m_recipe were learned in
    std::vector<engine::Ref<BinaryDoor>> m_doors;
    std::vector<std::string> m_recipe;
    std::vector<PathRow> m_rows;  // world z, in running order
    std::vector<LevelLayout::GateRowPlace> m_gateRows;
    size_t m_drawnGateRow = SIZE_MAX;  // the row a random gate was drawn for
    size_t m_drawnGate = 0;
};
