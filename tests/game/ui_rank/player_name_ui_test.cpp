// The rival's name tag: its name and a random flag, and its turn to the main camera's
// orientation every frame.

#include "rank_test_world.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/level/main_camera.h"
#include "game/ui/player_name_ui.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

namespace {

// Passes when the two vectors lie within 0.0001 of each other, and prints the actual one on
// failure. It serves for positions as well as directions.
void ExpectSameDirection(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f) << actual.x << ", " << actual.y << ", " << actual.z;
}

// Hangs a name tag on a rival turned by 200 degrees, so a tag that merely followed its parent
// would face the wrong way. Tests add the main camera themselves, which leaves room for the case
// without one.
class PlayerNameUITest : public rank_test::RankWorldTest {
protected:
    void SetUp() override {
        engine::GameObject* object = world.Instantiate(kPlayerNameUIPath);
        ASSERT_NE(object, nullptr);
        tag = object->GetComponent<PlayerNameUI>();
        ASSERT_NE(tag, nullptr);
        // A tag on a turned rival, away from the camera.
        engine::GameObject& rival = world.CreateGameObject("Rival");
        rival.GetTransform().SetPosition({3.0f, 0.0f, 12.0f});
        rival.GetTransform().SetEulerAngles({0.0f, 200.0f, 0.0f});
        tag->GetTransform().SetParent(&rival.GetTransform(), false);
        tag->GetTransform().SetLocalPosition({0.0f, 2.2f, 0.0f});
    }

    // The camera sits on a child of the rig and only that child is turned, so the tag must take
    // its orientation from the camera's own transform. The returned transform lets a test turn it
    // later.
    engine::Transform& AddMainCamera(const glm::vec3& eulerDegrees) {
        engine::GameObject& rig = world.CreateGameObject("MainCamera");
        engine::GameObject& lens = world.CreateGameObject("Camera", &rig.GetTransform());
        lens.GetTransform().SetEulerAngles(eulerDegrees);
        rig.AddComponent<MainCamera>().m_camera = &lens.AddComponent<engine::Camera>();
        return lens.GetTransform();
    }

    PlayerNameUI* tag = nullptr;
};

TEST_F(PlayerNameUITest, ShowsTheNameAndAFlagOfTheFlagAtlas) {
    tag->Init("Noodle Ned");
    EXPECT_EQ(tag->m_nameTxt->GetText(), "Noodle Ned");
    const engine::Sprite* flag = tag->m_flag->GetSprite();
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag, atlases->FlagAtlas.GetSprite(flag->name));
    // A result of 0 means that the name begins with the prefix.
    EXPECT_EQ(flag->name.rfind("flag_", 0), 0u);
}

// Forward and up together fix the whole orientation; forward alone would miss a roll such as the
// 15 degrees used below. The position is compared as well, since the tag may turn but not move.
TEST_F(PlayerNameUITest, TakesTheCameraOrientationEveryFrame) {
    engine::Transform& lens = AddMainCamera({25.0f, 40.0f, 0.0f});
    const glm::vec3 position = tag->GetTransform().Position();
    world.Step();
    ExpectSameDirection(tag->GetTransform().Forward(), lens.Forward());
    ExpectSameDirection(tag->GetTransform().Up(), lens.Up());

    lens.SetEulerAngles({10.0f, -120.0f, 15.0f});  // a rolled camera rolls the tag too
    world.Step();
    ExpectSameDirection(tag->GetTransform().Forward(), lens.Forward());
    ExpectSameDirection(tag->GetTransform().Up(), lens.Up());
    ExpectSameDirection(tag->GetTransform().Position(), position);
}

TEST_F(PlayerNameUITest, KeepsItsTurnWithoutAMainCamera) {
    const glm::quat before = tag->GetTransform().Rotation();
    world.Step();
    // Turning the z axis by the old rotation gives the old forward direction, which must be
    // unchanged after a frame.
    ExpectSameDirection(tag->GetTransform().Forward(), before * glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace
