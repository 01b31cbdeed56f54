/*
 * Lays a row of multiplier tiles along z and ends the chef's run on one of them. Lay stores the
 * multipliers and builds the tiles; Update then turns the crowd's coin count into a step and sends
 * the finish event once the chef reaches its middle. MultiplierAt reads the same steps by
 * position, so tiles, stop and payout share m_startZ and m_stepDepth.
 */
#include "game/level/multiplier_strip.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/singleton.h"
#include "game/level/coin_crowd.h"
#include "game/level/main_game_mgr.h"
#include "game/level/player_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
// The gap between two steps' tiles, so the steps read apart.
constexpr float kStepGap = 0.12f;
// Measured inwards from the wall: with a half width of 2.5 the labels stand at x -1.75 and 1.75.
constexpr float kLabelFromWall = 0.75f;
}  // namespace

void MultiplierStrip::Lay(float z, std::vector<int32_t> multipliers) {
    for (int32_t& multiplier : multipliers) multiplier = std::max(multiplier, 1);
    m_steps = std::move(multipliers);
    m_startZ = z;
    // A new strip can stop the chef again.
    m_stopSent = false;
    LaySteps();
}

// With 10 coins a step, 9 coins give step 0 and 25 give step 2; a count past the end gives the
// last index. A negative count is taken as 0, and a step price of 0 or less keeps the chef on step
// 0, avoiding a division by zero.
size_t MultiplierStrip::StepReached(int32_t coins) const {
    if (m_steps.empty()) return 0;
    const int32_t steps = m_coinsPerStep > 0 ? std::max(coins, 0) / m_coinsPerStep : 0;
    return std::min(static_cast<size_t>(steps), m_steps.size() - 1);
}

int32_t MultiplierStrip::MultiplierAt(float z) const {
    if (m_steps.empty() || z < m_startZ) return 1;
    const float step = std::floor((z - m_startZ) / m_stepDepth);
    // Past the end of the strip the last step's multiplier still holds.
    return m_steps[std::min(static_cast<size_t>(step), m_steps.size() - 1)];
}

void MultiplierStrip::Update() {
    if (m_steps.empty() || m_stopSent) return;
    const MainGameMgr* game = MainGameMgr::Instance();
    const PlayerController* player = PlayerController::Instance();
    if (!game || game->State() != GameState::Play || !player) return;
    // Worked out anew each frame, so coins won or lost on the strip move the stop. With a start of
    // 100, a depth of 2 and step 2, the chef stops at 100 + 2.5 * 2 = 105.
    const size_t reached = StepReached(m_crowd ? m_crowd->Count() : 0);
    const float stopZ = m_startZ + (static_cast<float>(reached) + 0.5f) * m_stepDepth;
    if (player->GetTransform().Position().z < stopZ) return;
    // The chef's run ends here, as at the finish line.
    m_stopSent = true;
    Kavo::Singleton<Kavo::Event::EventManager>::Instance().SendEvent(EGameEventTypes::ON_PLAYER_ENTER_FINISH_LINE);
}

void MultiplierStrip::LaySteps() {
    engine::World& world = GetGameObject().GetWorld();
    // The old tiles go first, so laying again does not stack two strips.
    for (const engine::Ref<engine::GameObject>& step : m_stepObjects)
        if (step) world.Destroy(*step);
    m_stepObjects.clear();
    if (m_steps.empty() || m_stepTemplate.empty()) return;
    const auto [lowest, highest] = std::minmax_element(m_steps.begin(), m_steps.end());
    for (size_t i = 0; i < m_steps.size(); ++i) {
        engine::GameObject* step = world.Instantiate(m_stepTemplate, &GetTransform());
        if (!step) return;  // the world has said why
        m_stepObjects.emplace_back(step);
        step->GetTransform().SetPosition({0.0f, 0.0f, m_startZ + m_stepDepth * (static_cast<float>(i) + 0.5f)});
        if (engine::Transform* tile = step->GetTransform().Find("Tile")) {
            tile->SetLocalScale({2 * m_halfWidth, 1.0f, m_stepDepth - kStepGap});
            if (auto* look = tile->GetGameObject().GetComponent<engine::MeshRenderer>()) {
                // Places the multiplier between the lowest and highest: among 1, 3 and 5, the 3
                // gets 0.5, an even mix. When all are equal the high colour is used, which also
                // avoids dividing by zero.
                const float rise = *highest > *lowest ? static_cast<float>(m_steps[i] - *lowest) /
                                                            static_cast<float>(*highest - *lowest)
                                                      : 1.0f;
                look->GetMaterial().baseColor = glm::mix(m_lowColour, m_highColour, rise);
            }
        }
        // The labels stand by the walls, clear of the chef running down the middle.
        float side = -1.0f;
        // The side flips with each label, so the first goes to negative x and the second to
        // positive x.
        for (engine::Text* label : step->GetComponentsInChildren<engine::Text>()) {
            label->SetText(fmt::format("x{0}", m_steps[i]));
            engine::Transform& placed = label->GetTransform();
            const glm::vec3 at = placed.LocalPosition();
            placed.SetLocalPosition({side * (m_halfWidth - kLabelFromWall), at.y, at.z});
            side = -side;
        }
    }
}
