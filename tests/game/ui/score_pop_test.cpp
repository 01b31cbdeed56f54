// The score-pop window: 20 pops cloned up front, placed over points of the 3D scene.

#include "ui_test_world.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/rich_text.h"
#include "game/level/main_camera.h"
#include "game/ui/add_score_anim_unit.h"
#include "game/ui/common_add_score_anim_ui.h"
#include "game/scenes/score_pop_builder.h"

#include <gtest/gtest.h>

#include <vector>

using ui_test::Frames;

namespace {

class ScorePopTest : public ui_test::UIWorldTest {
protected:
    void SetUp() override {
        engine::GameObject& rig = world.CreateGameObject("CameraRig");
        rig.GetTransform().SetPosition({0.0f, 5.0f, -10.0f});
        rig.AddComponent<MainCamera>().m_camera = &rig.AddComponent<engine::Camera>();
        pops = ui->ShowUI<CommonAddScoreAnimUI>(kCommonAddScoreAnimUIName);
        ASSERT_NE(pops, nullptr);
        for (engine::Transform* child : pops->GetTransform().Children())
            if (auto* unit = child->GetGameObject().GetComponent<AddScoreAnimUnit>()) units.push_back(unit);
        units.erase(units.begin());  // the first is the template the window clones
    }

    static bool Busy(const AddScoreAnimUnit* unit) { return unit->GetGameObject().ActiveSelf(); }
    // A point straight ahead of the scene camera.
    static glm::vec3 AheadOfCamera() { return {0.0f, 5.0f, 10.0f}; }

    CommonAddScoreAnimUI* pops = nullptr;
    std::vector<AddScoreAnimUnit*> units;
};

TEST_F(ScorePopTest, APopShowsOverTheScenePointAndIsFreeAgainAfterItsFade) {
    ASSERT_EQ(units.size(), 20u);
    for (const AddScoreAnimUnit* unit : units) EXPECT_FALSE(Busy(unit));

    pops->PlayAnim(5, AheadOfCamera());
    AddScoreAnimUnit& first = *units.front();
    EXPECT_TRUE(Busy(&first));
    EXPECT_FALSE(Busy(units[1]));
    EXPECT_EQ(first.m_addTxt->GetText(), "+5");
    EXPECT_EQ(first.m_addTxt->Color().w, 1.0f);
    // The middle of the scene camera's view is the middle of the UI camera's.
    const glm::vec3 placed = first.GetTransform().Position();
    EXPECT_NEAR(placed.x, 0.0f, 1e-2f);
    EXPECT_NEAR(placed.y, 0.0f, 1e-2f);

    Step(Frames(0.3f));
    EXPECT_GT(first.GetTransform().Position().y, placed.y + 20.0f);
    Step(Frames(0.7f));  // rise and fade take at most 0.5 s each
    EXPECT_FALSE(Busy(&first));
    EXPECT_EQ(first.m_addTxt->Color().w, 0.0f);
}

TEST_F(ScorePopTest, ATwentyFirstPopTakesOverTheFirstWhoseRunningFadeGoesOn) {
    for (int i = 0; i < 20; ++i) pops->PlayAnim(i, AheadOfCamera());
    for (const AddScoreAnimUnit* unit : units) EXPECT_TRUE(Busy(unit));
    Step(Frames(0.5f) + 1);  // every pop has risen and is fading

    AddScoreAnimUnit& first = *units.front();
    const float fadingAlpha = first.m_addTxt->Color().w;
    EXPECT_LT(fadingAlpha, 1.0f);
    pops->PlayAnim(21, AheadOfCamera());
    EXPECT_EQ(first.m_addTxt->GetText(), "+21");
    EXPECT_EQ(first.m_addTxt->Color().w, 1.0f);
    Step();
    EXPECT_LT(first.m_addTxt->Color().w, fadingAlpha);  // the old fade was not stopped
    Step(Frames(0.5f));
    EXPECT_FALSE(Busy(&first));
}

}  // namespace
