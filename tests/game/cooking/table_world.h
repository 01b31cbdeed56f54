/*
 * Writes three JSON strings to files, points a world at them and cleans up after the test;
 * StartWorld must be called from a running test, since the folder takes that test's name.
 */
#pragma once
// A world whose assets folder holds the given three content tables, in a temporary folder of
// the test's own.

#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class TableWorldTest : public ::testing::Test {
protected:
    void StartWorld(const char* dishes, const char* ingredients, const char* recipes) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              (std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(::getpid()));
        // The name includes the process id, so parallel processes keep apart; leftovers under the
        // same name are cleared first.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "DishDatabase.json") << dishes;
        std::ofstream(dir / "IngredientDatabase.json") << ingredients;
        std::ofstream(dir / "RecipeDatabase.json") << recipes;
        engine::WorldConfig config;
        config.assetsDir = dir;
        world = std::make_unique<engine::World>(config);
    }

    void TearDown() override {
        // The world goes before the folder it was pointed at.
        world.reset();
        std::filesystem::remove_all(dir);
    }

    std::filesystem::path dir;
    std::unique_ptr<engine::World> world;
};
