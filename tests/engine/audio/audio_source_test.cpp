/*
 * Checks the playback clock of AudioSource and the calls AudioDevice passes to its backend. Tests
 * put sources in a world, start them and step the world in frames of 1/60 s, so playing time
 * follows the game's frames and not real sound output. The recording backend writes what it hears
 * into a vector owned by the test, which is why those tests put the null backend back before the
 * vector goes.
 */
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Only the name and length are filled in; the clock needs no samples. The name shows up in the
// recorded "Play beep" calls.
std::shared_ptr<const AudioClip> ClipOf(float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "beep";
    clip->length = seconds;
    return clip;
}

class AudioSourceTest : public ::testing::Test {
protected:
    // The object and its source live in the fixture's world, so the reference is good only while
    // they do. Repeated calls add further objects with the same name.
    AudioSource& AddSource(float clipSeconds) {
        auto& source = world.CreateGameObject("Speaker").AddComponent<AudioSource>();
        source.SetClip(ClipOf(clipSeconds));
        return source;
    }
    World world;
};

// The frame count is length / |pitch| * 60: 2.0 s at pitch 1.5 gives 80, and a pitch of -1 takes
// as long as 1.
struct EndCase {
    float length;
    float pitch;
    int frames;  // frames of 1/60 s until the clip has run out
};

TEST_F(AudioSourceTest, APlayingClipEndsAfterItsLengthOverThePitchToTheFrame) {
    for (const EndCase& c : {EndCase{1.0f, 1.0f, 60}, EndCase{1.0f, 2.0f, 30}, EndCase{0.5f, 0.5f, 60},
                             EndCase{0.75f, -1.0f, 45}, EndCase{2.0f, 1.5f, 80}}) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch);
        AudioSource& source = AddSource(c.length);
        source.SetPitch(c.pitch);
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        // Stopping one frame short and then stepping once pins the end to a single frame, so a
        // clock that drifts either way fails.
        world.StepFrames(c.frames - 1);
        EXPECT_TRUE(source.IsPlaying());
        world.Step();
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.Time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, TimeStartsOnTheFramePlayIsCalledIn) {
    struct Starter : Component {
        AudioSource* source = nullptr;
        void Update() override {
            // The frame number keeps it from starting the clip again after it ends. The null check
            // covers the time before the test has set `source`.
            if (source && !source->IsPlaying() && Time::FrameCount() == 3) source->Play();
        }
    };
    AudioSource& source = AddSource(0.5f);
    world.CreateGameObject("Starter").AddComponent<Starter>().source = &source;
    world.StepFrames(3);  // played during the third frame
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    // The frame that called Play added no time, so the 0.5 s clip still has all its 30 frames to
    // run: 29 here and one more.
    world.StepFrames(29);
    EXPECT_TRUE(source.IsPlaying());
    world.Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipKeepsPlayingAndItsTimeWraps) {
    AudioSource& source = AddSource(1.0f);
    source.SetLoop(true);
    source.Play();
    // 150 frames are 2.5 s, two full passes of the 1 s clip and half of a third.
    world.StepFrames(150);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);

    // Half a pass is left, 30 frames, and the source ends with it instead of wrapping.
    source.SetLoop(false);  // the present pass is the last
    world.StepFrames(29);
    EXPECT_TRUE(source.IsPlaying());
    world.Step();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndStopRewinds) {
    AudioSource& source = AddSource(1.0f);
    source.Play();
    world.StepFrames(30);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    // Longer than the whole clip, so a clock that ran on while paused would show.
    world.StepFrames(100);
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4f);
    source.UnPause();
    world.StepFrames(29);
    EXPECT_TRUE(source.IsPlaying());
    world.Step();
    EXPECT_FALSE(source.IsPlaying());

    // Starts again from zero after the clip ran out, so Stop has 10 frames of time to rewind.
    source.Play();
    world.StepFrames(10);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(AudioSourceTest, SettingsAndClipRules) {
    AudioSource& source = world.CreateGameObject("Speaker").AddComponent<AudioSource>();
    // Volumes outside 0 to 1 are clamped to the nearer end.
    source.SetVolume(1.5f);
    EXPECT_EQ(source.Volume(), 1.0f);
    source.SetVolume(-0.5f);
    EXPECT_EQ(source.Volume(), 0.0f);

    source.Play();  // no clip: nothing plays
    EXPECT_FALSE(source.IsPlaying());

    source.SetClip(ClipOf(2.0f));
    source.Play();
    source.SetMute(true);
    world.Step();
    EXPECT_TRUE(source.IsPlaying());  // muted sources still run
    // The new clip has the same name and length, but it is another object, and that is enough to
    // stop the source.
    source.SetClip(ClipOf(2.0f));     // a different clip stops it
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, OnlyAnEnabledSourcePlaysAndDisablingStopsIt) {
    AudioSource& source = AddSource(1.0f);
    source.Play();
    // Deactivating the object disables its source, which stops it at once, without a step.
    source.GetGameObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());

    LogCapture log;
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot play the disabled audio source on Speaker"));
    source.GetGameObject().SetActive(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
}

// Turns each backend call into a line of text so that tests can compare whole sequences. It keeps
// only a reference to the vector, which must outlive it.
class RecordingBackend final : public AudioBackend {
public:
    explicit RecordingBackend(std::vector<std::string>& calls) : m_calls(calls) {}
    void Play(const AudioSource& source) override { m_calls.push_back("Play " + source.Clip()->name); }
    void Pause(const AudioSource&) override { m_calls.emplace_back("Pause"); }
    void Stop(const AudioSource&) override { m_calls.emplace_back("Stop"); }
    void Update(const AudioSource& source) override {
        // Updates in a row are folded into one entry, so the expected list does not depend on how
        // many frames were stepped.
        if (m_calls.empty() || m_calls.back() != "Update") m_calls.emplace_back("Update");
        (void)source;
    }
    void SetMuted(bool muted) override { m_calls.push_back(muted ? "Mute" : "Unmute"); }
    void SetPaused(bool paused) override { m_calls.push_back(paused ? "Hold" : "Resume"); }

private:
    std::vector<std::string>& m_calls;
};

TEST_F(AudioSourceTest, ABackendHearsWhatTheSourcesDoWithoutChangingTheirTime) {
    std::vector<std::string> calls;
    // A new backend is told the device's mute and pause state at once, hence "Unmute" and "Resume"
    // before anything plays.
    world.GetAudio().SetBackend(std::make_unique<RecordingBackend>(calls));
    AudioSource& source = AddSource(0.25f);
    source.Play();
    world.StepFrames(5);
    source.Pause();
    source.UnPause();
    world.StepFrames(10);
    // UnPause reaches the backend as another Play. The 5 and 10 frames add up to the clip's 0.25
    // s, so the last step brings "Stop".
    EXPECT_EQ(calls, (std::vector<std::string>{"Unmute", "Resume", "Play beep", "Update", "Pause", "Play beep",
                                               "Update", "Stop"}));

    world.GetAudio().SetBackend(nullptr);  // back to the null backend
    source.Play();
    world.StepFrames(15);
    EXPECT_FALSE(source.IsPlaying());
    // Still the eight calls from above: the replaced backend hears nothing of the second run.
    EXPECT_EQ(calls.size(), 8u);
}

TEST_F(AudioSourceTest, TheDevicesMuteAndPauseReachItsBackendAndCarryOverToANewOne) {
    AudioDevice& device = world.GetAudio();
    AudioSource& source = AddSource(1.0f);
    source.Play();
    device.SetMuted(true);
    device.SetPaused(true);
    std::vector<std::string> calls;
    device.SetBackend(std::make_unique<RecordingBackend>(calls));
    // The states come before the running source is handed over, so the new backend is already
    // muted and held when told to play.
    EXPECT_EQ(calls, (std::vector<std::string>{"Mute", "Hold", "Play beep"}));
    device.SetPaused(false);
    device.SetMuted(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"Mute", "Hold", "Play beep", "Resume", "Unmute"}));
    EXPECT_FALSE(device.Muted());
    EXPECT_FALSE(device.Paused());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f) << "the device's time is the game's, whatever the backend does";
    device.SetBackend(nullptr);  // before the calls it records into go
}

TEST_F(AudioSourceTest, TheApplicationGoingAwayHoldsAllSoundAndComingBackResumesIt) {
    std::vector<std::string> calls;
    AudioDevice& device = world.GetAudio();
    device.SetBackend(std::make_unique<RecordingBackend>(calls));
    AudioSource& source = AddSource(1.0f);
    source.Play();
    world.StepFrames(3);
    // Drops the calls from installing the backend and starting the source, leaving only those the
    // pause causes.
    calls.clear();
    world.SetApplicationPaused(true);
    // A repeated pause changes nothing, so the backend hears a single "Hold".
    world.SetApplicationPaused(true);
    EXPECT_TRUE(device.Paused());
    EXPECT_EQ(calls, (std::vector<std::string>{"Hold"})) << "once";
    world.SetApplicationPaused(false);
    EXPECT_FALSE(device.Paused());
    EXPECT_EQ(calls, (std::vector<std::string>{"Hold", "Resume"}));
    EXPECT_TRUE(source.IsPlaying()) << "the game's sources never knew";
    device.SetBackend(nullptr);
}

}  // namespace
