/*
 * Plays a sprite animation on an Image and checks which sprite shows after a given number of
 * frames. The fixture supplies an atlas of three sprites, a name prefix, a picture count and a
 * frame time, and the sprite looked up is the prefix followed by a running index. The tests step
 * the world and read the outcome through Shown or the log.
 */
#include "game/fx/ui_image_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_atlas.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

constexpr float kExactFrame = 1.0f / 64.0f;  // exact in binary, so frame sums land on the frame time
constexpr int kFramesPerPicture = 4;

class UIImageAnimationTest : public ::testing::Test {
protected:
    UIImageAnimationTest() : world(Config()) {
        World::BuildScope build(world);
        GameObject& object = world.CreateUIObject("Sizzle");
        image = &object.AddComponent<Image>();
        animation = &object.AddComponent<UIImageAnimation>();
        animation->m_img = image;
        animation->m_atlas = *SpriteAtlas::Parse(
            R"({"name":"FxAtlas","sprites":[{"name":"sizzle_0","width":8,"height":8},)"
            R"({"name":"sizzle_1","width":8,"height":8},{"name":"sizzle_2","width":8,"height":8}]})",
            "test");
        animation->m_imgName = "sizzle_";
        animation->m_totalCount = 3;
        animation->m_animTime = kExactFrame * kFramesPerPicture;
    }
    // Static because it runs while the world is being constructed, before the members after it
    // exist.
    static WorldConfig Config() {
        WorldConfig config;
        config.deltaTime = kExactFrame;
        return config;
    }
    std::string Shown() const { return image->GetSprite() ? image->GetSprite()->name : "(none)"; }

    World world;
    Image* image = nullptr;
    UIImageAnimation* animation = nullptr;
};

TEST_F(UIImageAnimationTest, FramesFollowInTurnEachAfterTheFrameTime) {
    const char* expected[] = {"sizzle_0", "sizzle_1", "sizzle_2", "sizzle_0", "sizzle_1"};
    std::string before = Shown();
    EXPECT_EQ(before, "(none)");
    for (const char* picture : expected) {
        // Three frames make 3/64 s, short of the 4/64 s frame time, so the old picture stays and
        // the fourth frame changes it. The first picture also waits a full frame time.
        world.StepFrames(kFramesPerPicture - 1);
        EXPECT_EQ(Shown(), before);
        world.Step();
        EXPECT_EQ(Shown(), picture);
        before = picture;
    }
}

TEST_F(UIImageAnimationTest, AMissingPictureWritesAnErrorAndAZeroCountStaysOnTheFirst) {
    animation->m_imgName = "steam_";
    animation->m_totalCount = 0;
    LogCapture log;
    // Eight frames hold two picture changes. With a count of 0 the index stays at 0, so both
    // errors name steam_0.
    world.StepFrames(2 * kFramesPerPicture);
    EXPECT_EQ(log.Count(LogLevel::Error, "no this sprite name = steam_0 in atlas FxAtlas"), 2);
    EXPECT_EQ(image->GetSprite(), nullptr);
}

}  // namespace
