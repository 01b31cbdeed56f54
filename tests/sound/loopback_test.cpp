// The OpenAL backend heard through the loopback device: voices end where the sound card ends
// them, music keeps the card's pace, a return from a pause comes back in step and softly, and
// clips are uploaded and let go as the cache says.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "tests/sound/loopback_ear.h"

#include <AL/al.h>

#include <algorithm>
#include <memory>
#include <numbers>

using namespace sound_test;

namespace {

int16_t Pcm16(double level) { return static_cast<int16_t>(std::lround(level * 32767.0)); }

// A clip of a steady 441 Hz tone at `level`, `seconds` long.
std::shared_ptr<engine::AudioClip> Tone(float seconds, float level = 0.5f) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "tone";
    clip->frequency = kRate;
    clip->samples.resize(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = Pcm16(level * std::sin(2.0 * std::numbers::pi * 441.0 * static_cast<double>(i) / kRate));
    clip->length = seconds;
    clip->peak = level;
    return clip;
}

// A looping clip whose samples tell where in it they are: a ramp from -0.5 to 0.5 over its length.
std::shared_ptr<engine::AudioClip> Ramp(float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "ramp";
    clip->frequency = kRate;
    clip->samples.resize(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < clip->samples.size(); ++i)
        clip->samples[i] = Pcm16(static_cast<double>(i) / static_cast<double>(clip->samples.size()) - 0.5);
    clip->length = seconds;
    clip->peak = 0.5f;
    return clip;
}

class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ear.Works()) GTEST_SKIP() << "OpenAL has no loopback device here";
    }
    engine::AudioSource& Speaker(std::shared_ptr<const engine::AudioClip> clip) {
        auto& source = world.CreateGameObject("Speaker").AddComponent<engine::AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }
    // Steps the world one frame and hears one frame.
    void Frame(float seconds = 1.0f / 60.0f) {
        world.Step(seconds);
        ear.Hear();
    }

    engine::World world;
    LoopbackEar ear{world};
};

// A sound card starts a sound a little after the game asks: here it lags three frames. The
// clip's end comes in game time before the card has played it; its tail is still heard.
TEST_F(LoopbackTest, AOneShotEndsWhenTheSoundCardHasPlayedIt) {
    const auto clip = Tone(0.2f);
    engine::AudioSource& source = Speaker(clip);
    world.Step();
    source.Play();
    for (int frame = 0; frame < 3; ++frame) world.Step();  // the card's lag
    for (int frame = 0; frame < 30; ++frame) Frame();
    ASSERT_FALSE(source.IsPlaying()) << "ended in game time";
    const std::vector<float>& heard = ear.Heard();
    EXPECT_NEAR(Rms(Window(heard, 0.0, 0.19)), 0.5 / std::sqrt(2.0), 0.02);
    EXPECT_NEAR(Rms(Window(heard, 0.19, 0.2)), 0.5 / std::sqrt(2.0), 0.02) << "its last 10 ms";
    EXPECT_LT(Rms(Window(heard, 0.21, 0.5)), 1e-4) << "and then silence";

    // The source itself is free at once: it plays again while nothing of the first is left.
    source.Play();
    for (int frame = 0; frame < 6; ++frame) Frame();
    EXPECT_NEAR(Rms(Window(heard, 0.5, 0.6)), 0.5 / std::sqrt(2.0), 0.02);
}

// The page's long frame: the game's clock jumps 0.6 s while the card plays on. The music goes
// on at the card's pace, without a jump; only the return from a pause puts it back in step with
// the game, rising from silence.
TEST_F(LoopbackTest, MusicKeepsTheCardsPaceAndComesBackInStepAfterAPause) {
    const auto clip = Ramp(2.0f);
    engine::AudioSource& music = Speaker(clip);
    music.SetLoop(true);
    world.Step();
    music.Play();
    ear.Hear();
    for (int frame = 0; frame < 20; ++frame) Frame();
    Frame(0.6f);
    for (int frame = 0; frame < 20; ++frame) Frame();
    const std::vector<float>& heard = ear.Heard();
    float largestStep = 0.0f;
    for (size_t i = 1; i < heard.size(); ++i) largestStep = std::max(largestStep, std::abs(heard[i] - heard[i - 1]));
    EXPECT_LT(largestStep, 0.01f) << "no jump in the music";

    // Away and back: the game's time is 0.58 s ahead of what was heard; the music comes back
    // there, from silence over a few frames.
    world.SetApplicationPaused(true);
    ear.Hear(10);
    EXPECT_LT(Rms(Window(heard, heard.size() / double(kRate) - 0.15, 1e9)), 1e-4) << "held while away";
    world.SetApplicationPaused(false);
    const size_t back = heard.size();
    Frame();
    for (int frame = 0; frame < 10; ++frame) Frame();
    const double wanted = music.Time() / 2.0 - 0.5;  // where the ramp is now, in game time
    EXPECT_NEAR(heard.back(), wanted, 0.01) << "in step with the game again";
    EXPECT_LT(std::abs(heard[back]), 0.05f) << "rising from silence";
}

// An OpenAL error left by an earlier call does not make the next clip silent, and clearing the
// cache lets go of every clip that no voice plays, while one that plays keeps sounding.
TEST_F(LoopbackTest, AnEarlierErrorLeavesAClipAloneAndClearedClipsAreLetGo) {
    alSourcePlay(0xDEADu);  // an error that nobody reads
    engine::LogCapture log;
    auto played = Tone(0.3f);
    engine::AudioSource& first = Speaker(played);
    world.Step();
    first.Play();
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_GT(Rms(Window(ear.Heard(), 0.0, 0.05)), 0.3);

    std::weak_ptr<const engine::AudioClip> ended;
    {
        auto shortClip = Tone(0.05f);
        ended = shortClip;
        engine::AudioSource& second = Speaker(std::move(shortClip));
        second.Play();
        for (int frame = 0; frame < 6; ++frame) Frame();
        second.SetClip(nullptr);
    }
    std::weak_ptr<const engine::AudioClip> playing = played;
    played.reset();
    world.GetAudio().ClearClips();
    EXPECT_TRUE(ended.expired()) << "no voice plays it: the backend let it go";
    EXPECT_FALSE(playing.expired()) << "still heard";
    for (int frame = 0; frame < 3; ++frame) Frame();
    EXPECT_GT(Rms(Window(ear.Heard(), 0.13, 0.16)), 0.3);
}

// A headset pulled out: the loss is said once, the game plays on, and the device is looked for
// about once a second; once one is back, what plays goes on there, in step with the game and
// rising from silence.
TEST_F(LoopbackTest, ALostDeviceIsSaidOnceAndTheSoundGoesOnWhereItIsWhenOneIsBack) {
    bool present = true;
    ear.Backend().StandInForDevice([&present] { return present; });
    engine::LogCapture log;
    const auto ramp = Ramp(2.0f);
    engine::AudioSource& music = Speaker(ramp);
    music.SetLoop(true);
    world.Step();
    music.Play();
    for (int frame = 0; frame < 10; ++frame) Frame();

    present = false;
    const std::string lost = "The sound device was lost; the game plays on and listens for a device to come back";
    const std::string back = "A sound device is back; the sound goes on there";
    engine::AudioSource& effect = Speaker(Tone(4.0f, 0.4f));
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == 30) effect.Play();  // sources start and stop while no device is there
        if (frame == 40) music.Stop();
        if (frame == 50) music.Play();
        Frame();
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, lost), 1) << "said once";
    EXPECT_EQ(log.Count(engine::LogLevel::Info, back), 0);

    present = true;
    int framesToReturn = 0;
    while (!log.Contains(engine::LogLevel::Info, back) && framesToReturn < 120) {
        Frame();
        ++framesToReturn;
    }
    EXPECT_LE(framesToReturn, 60) << "looked for about once a second";
    const size_t reopened = ear.Heard().size() - kFrameSamples;  // the frame it came back in
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, back), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, lost), 1);
    ASSERT_TRUE(music.IsPlaying());
    ASSERT_TRUE(effect.IsPlaying());
    const std::vector<float>& heard = ear.Heard();
    const auto reopenFrame = std::span<const float>(heard).subspan(reopened, kFrameSamples);
    EXPECT_LT(Peak(reopenFrame), 0.02f) << "rising from silence";
    // Both play on the new device: the ramp where the game has it, under the tone.
    const std::span<const float> last = Window(heard, heard.size() / double(kRate) - 0.05, 1e9);
    const double rampNow = music.Time() / 2.0 - 0.5;
    double rampHeard = 0.0;
    for (const float sample : last) rampHeard += sample;
    rampHeard /= static_cast<double>(last.size());  // the tone averages out over whole periods
    EXPECT_NEAR(rampHeard, rampNow - 0.0125, 0.02) << "the ramp in step, 25 ms a window";
    EXPECT_NEAR(Rms(last), std::sqrt(0.08 + rampHeard * rampHeard), 0.03) << "the tone over it";
}

}  // namespace
