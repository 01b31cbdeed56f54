#include "game/fx/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using Kavo::Audio::AudioManager;
using engine::AudioSource;
using engine::GameObject;

namespace {

// The length of one world step in seconds, on which the expected volumes and frame counts rest.
constexpr float kFrame = 1.0f / 60.0f;

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() : world(Config()), manager(world.CreateGameObject("Audio").AddComponent<AudioManager>()) {}

    static engine::WorldConfig Config() {
        engine::WorldConfig config;
        config.assetsDir = COOKING_TEST_ASSETS;
        return config;
    }

    // Dereferences the result of Find unchecked, so it may be used only once the manager has
    // created its root.
    engine::Transform& Root() const { return *manager.GetTransform().Find(AudioManager::ROOT_NAME); }
    // The two music sources are the root's first children; effect sources follow.
    AudioSource& Source(int child) const { return *Root().GetChild(child)->GetGameObject().GetComponent<AudioSource>(); }
    const std::string& NameOf(int child) const { return Root().GetChild(child)->GetGameObject().Name(); }
    int ActiveEffectSources() const {
        int active = 0;
        // Starts at 2 to pass over the music sources, and adds each ActiveSelf as 0 or 1.
        for (int i = 2; i < Root().ChildCount(); ++i) active += Root().GetChild(i)->GetGameObject().ActiveSelf();
        return active;
    }
    // Whole frames until a countdown of `seconds` reaches zero; the clips used do not end on a
    // frame boundary, where float rounding would pick the frame.
    static int FramesFor(float seconds) { return static_cast<int>(std::ceil(seconds / kFrame)); }
    // Takes the clip's path with its SFX/ folder, whereas PlaySFX is given the bare name.
    static float LengthOf(const std::string& clip) { return engine::AudioClip::Load(clip)->length; }

    // Must stay declared before manager: members are initialised in declaration order, and the
    // manager's object is created in this world.
    engine::World world;
    AudioManager& manager;
};

TEST_F(AudioManagerTest, CreationBuildsTheRootWithTwoSilentMusicSources) {
    ASSERT_NE(manager.GetTransform().Find("[AudioManager]"), nullptr);
    ASSERT_EQ(Root().ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        // A music source keeps this default name until a track first plays on it, so other tests
        // use the name to show that a source was never touched.
        EXPECT_EQ(NameOf(i), "New Game Object");
        EXPECT_EQ(Source(i).Volume(), 0.0f);
        EXPECT_FALSE(Source(i).IsPlaying());
    }
}

TEST_F(AudioManagerTest, TracksAlternateBetweenTheTwoSourcesAndTheOldOneFadesOutOverOneSecond) {
    // The first track lands on child 1, not 0; the second goes to 0 and the third back to 1.
    manager.PlayBGM("bgm_kitchen", true, 1.0f);
    EXPECT_EQ(NameOf(1), "[BGM] - bgm_kitchen");
    EXPECT_TRUE(Source(1).IsPlaying());
    EXPECT_TRUE(Source(1).Loop());
    EXPECT_EQ(NameOf(0), "New Game Object");
    EXPECT_FALSE(Source(0).IsPlaying());

    // At the 0.4 per second used for a volume of 1, the fade-in takes 2.5 s, so it is complete
    // before the next track starts.
    world.StepSeconds(3.0f);
    ASSERT_EQ(Source(1).Volume(), 1.0f);
    manager.PlayBGM("bgm_menu", false, 0.6f);
    EXPECT_EQ(NameOf(0), "[BGM] - bgm_menu");
    EXPECT_TRUE(Source(0).IsPlaying());
    // The fade-out's first step ran with the call: the start volume over 1 s per frame.
    for (int frame = 1; frame < 60; ++frame) {
        SCOPED_TRACE(frame);
        world.Step();
        // At frame 1 two steps have run, the one in the call and this one, so 1 - 2/60, about
        // 0.967, is expected; at frame 59 the formula reaches 1 - 60/60 = 0.
        EXPECT_NEAR(Source(1).Volume(), 1.0f - (frame + 1) * kFrame, 1e-4f);
        EXPECT_TRUE(Source(1).IsPlaying());
    }
    // Silent after one second; the step that finds it silent stops it (the float sum of the
    // sixty steps leaves a hair above zero, so that takes one step more).
    world.Step();
    EXPECT_EQ(Source(1).Volume(), 0.0f);
    world.Step();
    EXPECT_FALSE(Source(1).IsPlaying());
    EXPECT_EQ(Source(1).Volume(), 1.0f) << "a stopped track gets its start volume back";

    manager.PlayBGM("bgm_kitchen", true, 1.0f);
    EXPECT_TRUE(Source(1).IsPlaying()) << "the third track is back on the first source used";
    EXPECT_EQ(NameOf(1), "[BGM] - bgm_kitchen");
}

TEST_F(AudioManagerTest, ANameContainedInThePlayingSourcesNameLeavesTheTrackAlone) {
    manager.PlayBGM("bgm_kitchen", true, 1.0f);
    world.StepSeconds(3.0f);
    // Each of these is a substring of the object name "[BGM] - bgm_kitchen", the empty string
    // included. The call then returns with nothing changed, which the different loop flag and
    // volume passed below would reveal.
    for (const char* name : {"bgm_kitchen", "kitchen", "[BGM]", ""}) {
        SCOPED_TRACE(name);
        manager.PlayBGM(name, false, 0.3f);
        EXPECT_EQ(NameOf(1), "[BGM] - bgm_kitchen");
        EXPECT_EQ(Source(1).Volume(), 1.0f);
        EXPECT_TRUE(Source(1).Loop());
        EXPECT_FALSE(Source(0).IsPlaying());
    }
    // The same name on a stopped source plays again, on the other source.
    manager.StopBGM();
    manager.PlayBGM("bgm_kitchen", false, 1.0f);
    EXPECT_TRUE(Source(0).IsPlaying());
}

struct FadeInCase {
    float volume;
    float perSecond;  // the rise with the music's fade time of 0.5 s: there within it
};

TEST_F(AudioManagerTest, AFadeInRisesAtItsRateEveryFrameAndEndsOnTheAskedVolume) {
    const FadeInCase cases[] = {{1.0f, 2.0f}, {0.6f, 1.2f}, {0.15f, 0.3f}, {0.0f, 0.0f}};
    int source = 0;
    for (const FadeInCase& c : cases) {
        SCOPED_TRACE(c.volume);
        manager.StopBGM();
        manager.PlayBGM("bgm_kitchen", true, c.volume);
        source = 1 - source;
        const AudioSource& music = Source(source);
        const float step = c.perSecond * kFrame;
        const int steps = c.volume > 0.0f ? static_cast<int>(std::lround(c.volume / step)) : 0;
        // The first step rose with the call. The last one may overshoot by a rounding hair's
        // worth of a step for one frame; the next frame sets the asked volume.
        for (int frame = 0; frame + 1 < steps; ++frame) {
            SCOPED_TRACE(frame);
            EXPECT_NEAR(music.Volume(), (frame + 1) * step, 1e-4f);
            world.Step();
        }
        EXPECT_LE(music.Volume(), std::min(1.0f, c.volume + step));
        world.StepFrames(2);
        EXPECT_EQ(music.Volume(), c.volume);
        EXPECT_TRUE(music.IsPlaying());
        world.StepFrames(10);
        EXPECT_EQ(music.Volume(), c.volume);
    }
}

// Two or three track changes in quick succession: each source ends up doing only what its last
// fade asked, so the last track plays at its volume and every other one falls silent and stops.
TEST_F(AudioManagerTest, QuickChangesOfTrackEndWithOnlyTheLastTrackPlayingAtItsVolume) {
    struct Case {
        std::vector<float> gaps;  // seconds between one PlayBGM and the next
    };
    // Each list holds the waits between calls, so {0.3, 0.3} means three tracks. Gaps under 1 s
    // interrupt a fade-out that is still running; the longer ones let it finish.
    const std::vector<Case> cases{{{0.0f}}, {{0.1f}}, {{0.5f}}, {{0.9f}}, {{1.2f}},
                                  {{3.0f}}, {{0.3f, 0.3f}}, {{0.6f, 0.2f}}, {{2.0f, 0.4f}}};
    const char* tracks[] = {"bgm_menu", "bgm_kitchen"};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.gaps));
        // A world of its own per case, so that no fade or alternation carries over and the first
        // track is on child 1 again.
        engine::World fresh(Config());
        AudioManager& music = fresh.CreateGameObject("Audio").AddComponent<AudioManager>();
        engine::Transform& root = *music.GetTransform().Find(AudioManager::ROOT_NAME);
        const auto source = [&root](int i) { return root.GetChild(i)->GetGameObject().GetComponent<AudioSource>(); };
        music.PlayBGM(tracks[0], true, 1.0f);
        int last = 1;
        for (size_t i = 0; i < c.gaps.size(); ++i) {
            fresh.StepSeconds(c.gaps[i]);
            // The names alternate because a repeated one would match the playing source and be
            // ignored.
            music.PlayBGM(tracks[(i + 1) % 2], true, 0.8f);
            last = 1 - last;
        }
        fresh.StepSeconds(4.0f);
        EXPECT_TRUE(source(last)->IsPlaying());
        EXPECT_EQ(source(last)->Volume(), 0.8f);
        // With n gaps the last call played tracks[n % 2]: bgm_kitchen after one gap, bgm_menu
        // after two.
        EXPECT_NE(root.GetChild(last)->GetGameObject().Name().find(tracks[c.gaps.size() % 2]), std::string::npos);
        EXPECT_FALSE(source(1 - last)->IsPlaying()) << "the earlier track has faded out and stopped";
    }
}

// The next level's start screen fades the run's loop out; a quick tap brings it back before it
// is silent. It goes on from where it was heard and rises from its present volume.
TEST_F(AudioManagerTest, ALoopTurnedBackWhileFadingOutGoesOnWhereItIs) {
    manager.PlayBGM("bgm_kitchen", true, 1.0f);
    world.StepSeconds(3.0f);
    manager.PlayBGM("bgm_menu", true, 1.0f);
    world.StepSeconds(0.5f);
    AudioSource& kitchen = Source(1);
    ASSERT_TRUE(kitchen.IsPlaying());
    const float heardAt = kitchen.Time();
    const float fadedTo = kitchen.Volume();
    ASSERT_GT(fadedTo, 0.3f);
    ASSERT_LT(fadedTo, 0.7f);

    manager.PlayBGM("bgm_kitchen", true, 1.0f);
    EXPECT_TRUE(kitchen.IsPlaying());
    EXPECT_NEAR(kitchen.Time(), heardAt, 1e-4f) << "not restarted from its first beat";
    EXPECT_GT(kitchen.Volume(), fadedTo) << "rising from where the fade-out had brought it";
    world.StepSeconds(0.5f);
    EXPECT_EQ(kitchen.Volume(), 1.0f);
    EXPECT_GT(kitchen.Time(), heardAt + 0.4f);
    world.StepSeconds(1.0f);
    EXPECT_FALSE(Source(0).IsPlaying()) << "the menu has faded out";
}

TEST_F(AudioManagerTest, MusicCallsBeforeTheManagerWakesWarnAndDoNothing) {
    engine::LogCapture log;
    {
        // Components created inside the scope do not wake until it closes, so the calls below
        // reach a manager that has no sources yet.
        engine::World::BuildScope building(world);
        AudioManager& early = world.CreateGameObject("EarlyAudio").AddComponent<AudioManager>();
        early.PlayBGM("bgm_menu", true, 1.0f);
        early.FadeoutBGM();
        early.StopBGM();
        early.AdjustBGMVolume(0.5f);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "[AudioManager] - not started yet, bgm = bgm_menu does not play"));
    // Searches the whole world, so the sources of the fixture's own manager are checked as well as
    // those of the early one.
    for (const AudioSource* source : world.FindObjectsOfType<AudioSource>()) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioManagerTest, FadingOutASilentTrackStopsItAtOnce) {
    manager.PlayBGM("bgm_kitchen", true, 0.0f);
    ASSERT_TRUE(Source(1).IsPlaying());
    // At volume 0 there is nothing to lower, so the stop happens within the call and no world step
    // is needed.
    manager.FadeoutBGM();
    EXPECT_FALSE(Source(1).IsPlaying());
}

// A source is busy for the clip's length; a slowed clip keeps it until it has played out, so
// handing it back never cuts the effect short.
TEST_F(AudioManagerTest, AnEffectSourceIsHandedBackOnceItsClipHasPlayedOut) {
    const float length = LengthOf("SFX/sfx_win");
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(pitch);
        manager.PlaySFX("sfx_win", pitch);
        GameObject& effect = Root().GetChild(2)->GetGameObject();
        AudioSource& source = *effect.GetComponent<AudioSource>();
        EXPECT_EQ(effect.Name(), "[SFX] - sfx_win");
        EXPECT_EQ(source.Pitch(), pitch);
        world.StepFrames(FramesFor(length) - 1);
        EXPECT_TRUE(effect.ActiveSelf()) << "busy for the whole clip length";
        EXPECT_EQ(source.IsPlaying(), pitch <= 1.0f) << "a faster clip has ended, a slower one still plays";
        world.StepFrames(2);  // the clip ends in its last frame, its source is handed back in the next
        if (pitch < 1.0f) {
            EXPECT_TRUE(effect.ActiveSelf()) << "the slowed clip still plays";
            EXPECT_TRUE(source.IsPlaying());
            world.StepFrames(FramesFor(length / pitch) - FramesFor(length) + 1);
        }
        EXPECT_FALSE(effect.ActiveSelf());
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(Root().ChildCount(), 3) << "one source serves effects one after the other";
    }
}

TEST_F(AudioManagerTest, BusySourcesAddNewOnesAndTheFirstHandedBackIsTakenFirst) {
    manager.AdjustSFXVolume(0.5f);
    manager.PlaySFX("sfx_coin", 1.0f);
    manager.PlaySFX("sfx_lose", 1.0f);
    ASSERT_EQ(Root().ChildCount(), 4);
    AudioSource& coin = Source(2);
    EXPECT_EQ(coin.Volume(), 0.5f);
    EXPECT_EQ(ActiveEffectSources(), 2);

    world.StepFrames(FramesFor(LengthOf("SFX/sfx_coin")) + 1);
    EXPECT_EQ(ActiveEffectSources(), 1);
    world.StepFrames(FramesFor(LengthOf("SFX/sfx_lose")));
    EXPECT_EQ(ActiveEffectSources(), 0);

    manager.AdjustSFXVolume(0.8f);
    manager.PlaySFX("sfx_pickup", 1.0f);
    EXPECT_EQ(Root().ChildCount(), 4);
    EXPECT_EQ(NameOf(2), "[SFX] - sfx_pickup") << "the coin's source came back first";
    EXPECT_EQ(NameOf(3), "[SFX] - sfx_lose");
    EXPECT_EQ(coin.Volume(), 0.8f);
    EXPECT_TRUE(coin.IsPlaying());
}

TEST_F(AudioManagerTest, AMissingClipWritesAnErrorAndChangesNothing) {
    manager.PlayBGM("bgm_kitchen", true, 1.0f);
    world.StepSeconds(3.0f);
    engine::LogCapture log;
    manager.PlayBGM("bgm_nowhere", true, 1.0f);
    manager.PlaySFX("sfx_nowhere", 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[AudioManager] - no this bgm = bgm_nowhere can play"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[AudioManager] - no this sfx = sfx_nowhere can play"));
    // Longer than the one-second fade-out, so a volume still at 1 proves that the failed request
    // did not start one on the current track.
    world.StepSeconds(2.0f);
    EXPECT_TRUE(Source(1).IsPlaying());
    EXPECT_EQ(Source(1).Volume(), 1.0f);
    EXPECT_EQ(NameOf(0), "New Game Object");
    EXPECT_EQ(Root().ChildCount(), 2);
}

TEST_F(AudioManagerTest, AnEffectsTimerOutlivingItsManagerFindsNothingToHandBack) {
    manager.PlaySFX("sfx_win", 1.0f);
    // The sources sit below the manager's object and go with it, while the effect's countdown is
    // still pending. The steps below run 0.5 s past the clip's length so that the countdown falls
    // due without its source.
    world.Destroy(manager.GetGameObject());
    world.Step();
    world.StepSeconds(LengthOf("SFX/sfx_win") + 0.5f);
    EXPECT_EQ(world.FindObjectOfType<AudioSource>(), nullptr);
}

}  // namespace
