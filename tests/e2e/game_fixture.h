#pragma once
// A whole game in one world, headless: the game's scenes and templates, a data folder of its
// own, seeded draws, and the bot at the pointer.

#include "app/autoplay_bot.h"
#include "engine/core/world.h"
#include "game/core/shuffle_utility.h"
#include "game/core/thread_safe_random.h"
#include "game/level/main_game_mgr.h"
#include "game/scenes/game_content.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

class GameFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kSeed = 7;

    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        dataDir = std::filesystem::temp_directory_path() /
                  (std::string("cooking_e2e_") + test->test_suite_name() + "_" + test->name() + "_" +
                   std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        MainGameMgr::ResetProcessState();
        Kavo::Utils::ShuffleUtility::ResetForTests(kSeed);
    }
    void TearDown() override {
        world.reset();
        std::filesystem::remove_all(dataDir);
    }

    engine::World& StartWorld(const std::string& scene, AutoplayMode mode = AutoplayMode::Perfect) {
        engine::WorldConfig config;
        config.assetsDir = COOKING_TEST_ASSETS;
        config.dataDir = dataDir;
        config.seed = kSeed;
        world = std::make_unique<engine::World>(config);
        RegisterGameContent(*world);
        world->LoadSceneNow(scene);
        bot = std::make_unique<AutoplayBot>(mode, kSeed);
        return *world;
    }

    // One frame with the bot at the pointer.
    void Frame() {
        bot->BeforeFrame(*world);
        world->Step();
        ++frames;
    }

    // Frames until the condition holds; false when it did not within the limit.
    bool RunUntil(const std::function<bool()>& done, int limit = 60 * 60) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<AutoplayBot> bot;
    int frames = 0;
};
