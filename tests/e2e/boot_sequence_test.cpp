/*
 * Steps the boot scene frame by frame and checks that the logo, the fade to black, the scene load
 * and the fade back fall on the frames that the tuning's times give. The times are turned into
 * frames and summed into milestones, and each is checked on the frame before it and on the frame
 * itself. The fixture's frame counter only moves forward, so the checks must stay in ascending
 * order. A separate test reads the analytics log that booting leaves behind.
 */
#include "engine/core/game_object.h"
#include "engine/platform/analytics.h"
#include "engine/ui/image.h"
#include "game/core/singleton.h"
#include "game/level/kavo_logo.h"
#include "game/level/load_scene_mgr.h"
#include "game/level/loading_transition_mgr.h"
#include "game/scenes/boot_tuning.h"
#include "tests/e2e/game_fixture.h"
#include "tests/support/frames.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Kavo::KavoLogo;
using test_support::Frames;

class BootSequenceTest : public GameFixture {
protected:
    KavoLogo* Logo() { return world->FindObjectOfType<KavoLogo>(); }
    float OverlayAlpha() { return LoadingTransitionMgr::Instance()->m_bg->Color().w; }
    bool OverlayShown() { return LoadingTransitionMgr::Instance()->m_uiRoot->ActiveSelf(); }
    // `frame` is a count since the world started, not a number of steps to take; a target already
    // reached does nothing.
    void StepTo(int frame) {
        while (frames < frame) Frame();
    }
};

// The logo's times on a first start, and after one (a name stored).
struct LogoCase {
    // Becomes the suffix of the test's name, where GoogleTest accepts no spaces or dashes.
    const char* name;
    const char* storedPrefs;  // nullptr: no prefs file yet
    float fadeInTime;
    float showTime;
};

class BootLogoTest : public BootSequenceTest, public ::testing::WithParamInterface<LogoCase> {};

TEST_P(BootLogoTest, LogoThenFadeToBlackLoadWhileBlackAndFadeBackToAFrame) {
    // The file has to exist before StartWorld, since stored preferences decide which logo times
    // apply.
    if (const char* prefs = GetParam().storedPrefs) {
        std::filesystem::create_directories(dataDir);
        std::ofstream(dataDir / "prefs.json") << prefs;
    }
    StartWorld(kBootScene);
    // Each milestone builds on the one before: with 30 frames of fade-in, 60 of showing and 20 for
    // each scene fade, they would be 30, 90, 110 and 130.
    const int logoIn = Frames(GetParam().fadeInTime);
    const int loadStarts = logoIn + Frames(GetParam().showTime);
    const int sceneLoads = loadStarts + Frames(kBootTuning.sceneFadeTime);
    const int overlayGone = sceneLoads + Frames(kBootTuning.sceneFadeTime);
    StepTo(logoIn - 1);
    EXPECT_EQ(Logo()->State(), KavoLogo::AnimState::FADE_IN);
    EXPECT_LT(Logo()->Alpha(), 1.0f);
    StepTo(logoIn);
    EXPECT_EQ(Logo()->State(), KavoLogo::AnimState::SHOW);
    EXPECT_FLOAT_EQ(Logo()->m_logo->Color().w, 1.0f);
    // Shown for its time, then the load starts.
    StepTo(loadStarts - 1);
    // The manager's existence marks the start of the load: absent on this frame, present on the
    // next.
    EXPECT_FALSE(Kavo::Singleton<LoadSceneMgr>::Has());
    EXPECT_FALSE(OverlayShown());
    StepTo(loadStarts);
    EXPECT_TRUE(Kavo::Singleton<LoadSceneMgr>::Has());
    EXPECT_TRUE(OverlayShown());
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
    // The fade to black, then the game scene loads behind the opaque overlay.
    StepTo(sceneLoads - 1);
    // The boot scene must stay active while the overlay still lets any of it through.
    EXPECT_EQ(world->ActiveSceneName(), kBootScene);
    EXPECT_LT(OverlayAlpha(), 1.0f);
    StepTo(sceneLoads);
    EXPECT_EQ(world->ActiveSceneName(), "MainGame");
    EXPECT_NE(MainGameMgr::Instance(), nullptr);
    EXPECT_FLOAT_EQ(OverlayAlpha(), 1.0f);
    // The fade back over the new scene; then the overlay is gone.
    StepTo(overlayGone - 1);
    EXPECT_TRUE(OverlayShown());
    StepTo(overlayGone);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FLOAT_EQ(OverlayAlpha(), 0.0f);
}

// The middle case has a preferences file but no name and keeps the first-start times: a stored
// name, not the file, shortens the logo.
INSTANTIATE_TEST_SUITE_P(
    FirstAndReturningPlayer, BootLogoTest,
    ::testing::Values(
        LogoCase{"FirstStart", nullptr, kBootTuning.logoFadeInTime, kBootTuning.logoShowTime},
        LogoCase{"CoinsButNoName", R"({"PLAYER_COIN_KEY": 300})", kBootTuning.logoFadeInTime, kBootTuning.logoShowTime},
        LogoCase{"NameStored", R"({"PLAYER_NAME_KEY": "Ana"})", kBootTuning.returnLogoFadeInTime,
                 kBootTuning.returnLogoShowTime}),
    [](const ::testing::TestParamInfo<LogoCase>& logoCase) { return std::string(logoCase.param.name); });

TEST_F(BootSequenceTest, BootStartsTheAnalyticsServiceOnce) {
    StartWorld(kBootScene);
    Frame();
    EXPECT_TRUE(world->GetAnalytics().Started());
    std::ifstream log(dataDir / "analytics.jsonl");
    std::string line;
    // The world is still running, so the line must already have reached the file. The second
    // getline has to fail, which proves that there is just one event.
    ASSERT_TRUE(std::getline(log, line));
    EXPECT_NE(line.find("\"event\":\"session_start\""), std::string::npos);
    EXPECT_FALSE(std::getline(log, line));
}

}  // namespace
