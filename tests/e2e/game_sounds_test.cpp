// The sounds of whole levels from the boot screen on, heard through a backend that writes down
// every clip the audio device starts and the frame it starts in.

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/rect_transform.h"
#include "engine/input/input.h"
#include "engine/platform/fake_haptics.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/text.h"
#include "game/fx/sound_settings.h"
#include "game/level/final_result_scene.h"
#include "game/level/loading_transition_mgr.h"
#include "game/ui/sound_toggle.h"
#include "tests/e2e/game_fixture.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Plays the game from its boot scene and checks which clips start, in which frame and in what
// order. A listening backend replaces the audio device's own and appends a record for each clip to
// a list owned by the fixture, while a fake service collects the haptic requests. The tests then
// filter that list by clip name and compare frame numbers, which serve as the clock. The sound
// switch test does without the recorder and looks at the mute state, the stored preference and the
// caption instead.
struct Started {
    std::string clip;
    int frame;
};

// Holds a reference to the fixture's list, so it must not outlive the fixture. Only Play records
// anything; the other calls are ignored.
class ListeningBackend final : public engine::AudioBackend {
public:
    explicit ListeningBackend(std::vector<Started>& started) : m_started(started) {}
    void Play(const engine::AudioSource& source) override {
        // The frame is read from the current world at the moment of the call, so a clip can be
        // matched to others started in the same step.
        m_started.push_back({source.Clip()->name, engine::World::Current().GetTime().frameCount});
    }
    void Pause(const engine::AudioSource&) override {}
    void Stop(const engine::AudioSource&) override {}
    void Update(const engine::AudioSource&) override {}
    void SetMuted(bool) override {}
    void SetPaused(bool) override {}

private:
    std::vector<Started>& m_started;
};

class GameSoundsTest : public GameFixture {
protected:
    // Needs a world, so it comes after StartWorld. Clips started before this call are not in the
    // record.
    void Listen() {
        world->GetAudio().SetBackend(std::make_unique<ListeningBackend>(started));
        engine::Haptics::SetService(haptics);
    }
    // The backend is detached while the list it writes to still exists. The haptics service is set
    // globally, not on the world, so it has to be cleared or it would carry over into the next
    // test.
    void TearDown() override {
        if (world) world->GetAudio().SetBackend(nullptr);
        engine::Haptics::SetService(nullptr);
        GameFixture::TearDown();
    }
    // Plays until the first level's next level has begun.
    void PlayOneLevel() {
        // The boot scene, the first level and the second level make three loads.
        ASSERT_TRUE(RunUntil([this] { return world->SceneLoadCount() >= 3; })) << "the level did not end";
        // A few more frames let the new start screen begin its music, so that it is in the record
        // too.
        StepFrames(10);
    }
    void StepFrames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Keeps the order in which the clips started, so the first and last entries are the earliest
    // and latest.
    std::vector<Started> Of(const std::string& clip) const {
        std::vector<Started> found;
        std::copy_if(started.begin(), started.end(), std::back_inserter(found),
                     [&clip](const Started& s) { return s.clip == clip; });
        return found;
    }
    std::vector<std::string> Music() const {
        std::vector<std::string> tracks;
        for (const Started& s : started)
            if (s.clip.starts_with("bgm_")) tracks.push_back(s.clip);
        return tracks;
    }

    std::vector<Started> started;
    std::shared_ptr<engine::FakeHaptics> haptics = std::make_shared<engine::FakeHaptics>();
};

TEST_F(GameSoundsTest, APerfectLevelSoundsEachOfItsMomentsInOrder) {
    StartWorld(kBootScene);
    Listen();
    PlayOneLevel();

    EXPECT_EQ(Music(), (std::vector<std::string>{"bgm_menu", "bgm_kitchen", "bgm_menu"}))
        << "the menu on the start screen, the kitchen on the run, the menu again on the next start screen";
    const auto menu = Of("bgm_menu");
    const auto kitchen = Of("bgm_kitchen");
    const auto clicks = Of("sfx_click");
    // A hard stop, because both clicks are indexed below.
    ASSERT_EQ(clicks.size(), 2u) << "the start screen's tap and the finish screen's continue";
    EXPECT_EQ(clicks[0].frame, kitchen[0].frame) << "the tap that starts the run";

    const auto pickups = Of("sfx_pickup");
    EXPECT_EQ(pickups.size(), 5u);
    EXPECT_TRUE(Of("sfx_wrong_pickup").empty());
    // Compares counts only; the loop below checks the kind of each request.
    EXPECT_EQ(haptics->Requests().size(), pickups.size()) << "a haptic tap on each pickup";
    for (const auto& request : haptics->Requests()) EXPECT_EQ(request.type, engine::HapticType::LightImpact);

    const auto finish = Of("sfx_finish");
    const auto win = Of("sfx_win");
    ASSERT_EQ(finish.size(), 1u);
    ASSERT_EQ(win.size(), 1u);
    EXPECT_TRUE(Of("sfx_lose").empty());
    EXPECT_GT(finish[0].frame, pickups.back().frame);
    // At 60 frames a second, 0.5 s is 30 frames: a finish sound in frame 2000 puts the win sound
    // in frame 2030.
    EXPECT_EQ(win[0].frame, finish[0].frame + 30) << "with the dish, served 0.5 s after the result";

    // The coins tick while the window counts its 100 coins and while they fly and count on the HUD.
    const auto ticks = Of("sfx_coin");
    EXPECT_GE(ticks.size(), 10u);
    for (const Started& tick : ticks) {
        EXPECT_GT(tick.frame, win[0].frame);
        // The second menu track marks the next start screen, so the ticks must be over before it.
        EXPECT_LT(tick.frame, menu[1].frame);
    }
    // A gap of at least 4 frames caps the ticks at 15 a second.
    for (size_t i = 1; i < ticks.size(); ++i) EXPECT_GE(ticks[i].frame - ticks[i - 1].frame, 4) << "a few a second";
    // Some tick must come after the second click, which shows that the coins go on counting once
    // the button is pressed.
    EXPECT_LT(clicks[1].frame, ticks.back().frame) << "the continue button sends the coins flying";
}

TEST_F(GameSoundsTest, AWrongPickupSoundsWrongAndTheResultSoundsAsTheJudgeSays) {
    StartWorld(kBootScene, AutoplayMode::Miss);
    Listen();
    // Stops at whichever result sound comes first, as this test does not assume that one wrong
    // pickup loses the level.
    ASSERT_TRUE(RunUntil([this] { return !Of("sfx_win").empty() || !Of("sfx_lose").empty(); }));
    EXPECT_EQ(Of("sfx_wrong_pickup").size(), 1u);
    EXPECT_EQ(std::count_if(haptics->Requests().begin(), haptics->Requests().end(),
                            [](const auto& r) { return r.type == engine::HapticType::Warning; }),
              1);
    const FinalResultScene* result = world->FindObjectOfType<FinalResultScene>();
    ASSERT_NE(result, nullptr);
    // Together with the next line this demands exactly one result sound, the one that matches the
    // scene's verdict.
    EXPECT_EQ(Of("sfx_win").size(), result->IsWin() ? 1u : 0u);
    EXPECT_EQ(Of("sfx_lose").size(), result->IsWin() ? 0u : 1u);
}

TEST_F(GameSoundsTest, TheSoundSwitchIsKeptMutesEverythingAndShowsOnTheStartScreen) {
    StartWorld(kBootScene);
    EXPECT_FALSE(world->GetAudio().Muted()) << "on when never stored";
    world->GetInput().PressKey(engine::KeyCode::M);
    world->Step();
    EXPECT_TRUE(world->GetAudio().Muted());
    std::ostringstream stored;
    // Read while the world is still alive, so the switch must have been written at once and not at
    // shutdown.
    stored << std::ifstream(dataDir / "prefs.json").rdbuf();
    EXPECT_NE(stored.str().find("\"SOUND_ON_KEY\": 0"), std::string::npos) << stored.str();

    // The next start of the game keeps it off, and the start screen says so.
    world.reset();
    MainGameMgr::ResetProcessState();
    // The data folder is cleared only in SetUp and TearDown, so the second world finds the stored
    // value. The first world is already gone, so the setting can come only from the file.
    StartWorld(kBootScene);
    EXPECT_TRUE(world->GetAudio().Muted());
    // No bot here: the finger is the test's. Once the fade over the new scene, which takes the
    // pointer, is gone.
    while (world->ActiveSceneName() != "MainGame" || LoadingTransitionMgr::Instance()->m_uiRoot->ActiveSelf())
        world->Step();
    ASSERT_NE(world->FindObjectOfType<SoundToggle>(), nullptr);
    SoundToggle& toggle = *world->FindObjectOfType<SoundToggle>();
    EXPECT_EQ(toggle.m_caption->GetText(), SoundToggle::OFF_TEXT);

    // A tap on the switch turns the sound on and does not start the run beneath it.
    const auto centre = engine::ScreenCenterOf(static_cast<engine::RectTransform&>(toggle.GetTransform()));
    ASSERT_TRUE(centre);
    // The press and the release each get their own step, so the game sees the finger go down in
    // one frame and up in the next.
    world->GetInput().PressAt(*centre);
    world->Step();
    world->GetInput().Release();
    world->Step();
    EXPECT_FALSE(world->GetAudio().Muted());
    EXPECT_TRUE(Kavo::Audio::SoundSettings::IsOn());
    EXPECT_EQ(toggle.m_caption->GetText(), SoundToggle::ON_TEXT);
    // Had the tap reached the start screen below, the state would have left Init.
    EXPECT_EQ(MainGameMgr::Instance()->State(), GameState::Init);
}

}  // namespace
