#pragma once
// A headless world with the game's content and one level of the runner loaded, seeded draws,
// and helpers to send the level's events and record what the bus carries.

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/core/event_listener.h"
#include "game/core/event_manager.h"
#include "game/core/game_event_types.h"
#include "game/core/shuffle_utility.h"
#include "game/core/singleton.h"
#include "game/level/main_game_mgr.h"
#include "game/level/player_controller.h"
#include "game/scenes/game_content.h"
#include "game/ui/consts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace level_test {

using Kavo::Event::EventData;

// Every payload of one event, in order of sending.
class EventRecorder {
public:
    explicit EventRecorder(int eventName) {
        m_listener.ListenForEvent(eventName, [this](const EventData& data) { payloads.push_back(data); });
    }
    std::vector<EventData> payloads;

private:
    Kavo::Event::EventListener m_listener;
};

inline void Send(int eventName, const EventData& data = {}) {
    Kavo::Singleton<Kavo::Event::EventManager>::Instance().SendEvent(eventName, data);
}

// A yaw in degrees within -180..180.
inline float SignedYaw(float degrees) {
    const float wrapped = std::fmod(degrees + 180.0f, 360.0f);
    return (wrapped < 0 ? wrapped + 360.0f : wrapped) - 180.0f;
}

class LevelWorldTest : public ::testing::Test {
protected:
    static constexpr uint32_t kSeed = 7;

    LevelWorldTest() {
        MainGameMgr::ResetProcessState();
        Kavo::Utils::ShuffleUtility::ResetForTests(kSeed);
        engine::WorldConfig config;
        config.assetsDir = COOKING_TEST_ASSETS;
        config.seed = kSeed;
        world = std::make_unique<engine::World>(config);
        RegisterGameContent(*world);
    }

    // A fresh level, the first one over the boot scene's overlay that survives loads. Nothing of
    // the level has started yet.
    void LoadLevel() {
        if (!m_booted) world->LoadSceneNow(kBootScene);
        m_booted = true;
        world->LoadSceneNow(Consts::Scene::MainGame);
    }

    static MainGameMgr& Game() { return *MainGameMgr::Instance(); }
    static PlayerController& Player() { return *PlayerController::Instance(); }
    static void TapStart() { Send(EGameEventTypes::ON_TAP_COMMON_START_UI); }
    engine::Input& Pointer() { return world->GetInput(); }
    void Step(int frames = 1) { world->StepFrames(frames); }

    std::unique_ptr<engine::World> world;

private:
    bool m_booted = false;
};

}  // namespace level_test
