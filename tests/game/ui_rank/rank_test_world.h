#pragma once
// The UI test world with the ranking templates and an AtlasMgr holding the shipped flag and
// rank atlases.

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/sprite_atlas.h"
#include "game/scenes/rank_templates.h"
#include "game/ui/atlas_mgr.h"
#include "tests/game/ui/ui_test_world.h"

#include <gtest/gtest.h>

#include <string>

namespace rank_test {

class RankWorldTest : public ui_test::UIWorldTest {
protected:
    RankWorldTest() {
        RegisterRankTemplates(world);
        atlases = &world.CreateGameObject("AtlasMgr").AddComponent<AtlasMgr>();
        atlases->FlagAtlas = LoadAtlas("Atlas/FlagAtlas");
        atlases->RankIconAtlas = LoadAtlas("Atlas/RankIconAtlas");
    }

    engine::SpriteAtlas LoadAtlas(const std::string& path) {
        auto atlas = engine::SpriteAtlas::Load(world.GetResources(), path);
        EXPECT_TRUE(atlas.has_value()) << path;
        return atlas ? *atlas : engine::SpriteAtlas();
    }

    // The T of a fresh copy of the template under the window canvas, or nullptr.
    template <class T>
    T* Open(const std::string& path) {
        engine::GameObject* object = world.Instantiate(path, &ui->UICanvas->GetTransform());
        return object ? object->GetComponent<T>() : nullptr;
    }

    AtlasMgr* atlases = nullptr;
};

}  // namespace rank_test
