#pragma once
// A headless world with the game's window templates and the UI manager's part of the scene,
// plus helpers to step time, click controls and record events.

#include "engine/core/log.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "game/cooking/food_manager.h"
#include "game/core/event_listener.h"
#include "game/core/singleton.h"
#include "game/data/database_manager.h"
#include "game/data/player_data_mgr.h"
#include "game/scenes/ui_templates.h"
#include "game/ui/ui_mgr.h"
#include "tests/support/frames.h"

#include <gtest/gtest.h>

#include <vector>

namespace ui_test {

using test_support::Frames;

// Every payload of one event, in order of sending.
class EventRecorder {
public:
    explicit EventRecorder(int eventName) {
        m_listener.ListenForEvent(eventName, [this](const Kavo::Event::EventData& data) { payloads.push_back(data); });
    }
    std::vector<Kavo::Event::EventData> payloads;

private:
    Kavo::Event::EventListener m_listener;
};

class UIWorldTest : public ::testing::Test {
protected:
    UIWorldTest() : world(Config()) {
        RegisterUITemplates(world);
        engine::World::BuildScope build(world);
        ui = &BuildUIMgr(world);
    }

    static engine::WorldConfig Config() {
        engine::WorldConfig config;
        config.assetsDir = COOKING_TEST_ASSETS;
        return config;
    }

    // Loads the shipped tables into the food catalogue, for the windows that show names.
    static void LoadFoodCatalogue() {
        ASSERT_TRUE(Kavo::Singleton<Kavo::Database::DatabaseManager>::Instance().Initialize());
        ASSERT_TRUE(Kavo::Singleton<FoodManager>::Instance().Init());
    }

    static PlayerDataMgr& PlayerData() { return Kavo::Singleton<PlayerDataMgr>::Instance(); }

    void Step(int frames = 1) { world.StepFrames(frames); }

    // Presses and releases the pointer over the centre of the element, as a finger would.
    void Click(const engine::Transform& element) {
        const auto point = engine::ScreenCenterOf(static_cast<const engine::RectTransform&>(element));
        ASSERT_TRUE(point.has_value());
        world.GetInput().PressAt(*point);
        Step();
        world.GetInput().Release();
        Step();
    }

    engine::World world;
    UIMgr* ui = nullptr;
};

}  // namespace ui_test
