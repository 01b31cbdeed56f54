// The music streamed through the loopback device: decoded a piece at a time while it plays, it
// sounds exactly as the track decoded whole, across every join of its pieces and its loop
// point, and its frames allocate nothing; a game held up longer than the queue lasts loses only the time it was held up; and a
// return from a pause comes back where the game's time has it.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "tests/sound/loopback_ear.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/shipped_music.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

using namespace sound_test;

namespace {

engine::WorldConfig ShippedAssets() {
    engine::WorldConfig config;
    config.assetsDir = COOKING_TEST_ASSETS;
    return config;
}

class StreamedMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!ear.Works()) GTEST_SKIP() << "OpenAL has no loopback device here";
        const auto clip = engine::AudioClip::Load("Music/bgm_kitchen");
        ASSERT_NE(clip, nullptr);
        ASSERT_FALSE(clip->encoded.empty()) << "the music streams";
        ASSERT_EQ(clip->channels, 1);
        ASSERT_FALSE(track.empty());
        music = &world.CreateGameObject("Music").AddComponent<engine::AudioSource>();
        music->SetClip(clip);
        music->SetLoop(true);
        world.Step();
        music->Play();
    }
    void Frame() {
        world.Step(1.0f / 60.0f);
        ear.Hear();
    }
    // The track's sample at `frame` of a loop of it, as the loopback hears it.
    float Track(size_t frame) const { return static_cast<float>(track[frame % track.size()]) / 32768.0f; }
    // The largest difference between the recording from `from` on and the track from `at` on.
    float Worst(size_t from, size_t count, size_t at) const {
        float worst = 0.0f;
        for (size_t i = 0; i < count; ++i) worst = std::max(worst, std::abs(ear.Heard()[from + i] - Track(at + i)));
        return worst;
    }

    engine::World world{ShippedAssets()};
    LoopbackEar ear{world};
    const std::vector<int16_t> track = test_support::DecodedWhole(test_support::ShippedMusic());
    engine::AudioSource* music = nullptr;
};

TEST_F(StreamedMusicTest, TheMusicSoundsAsTheTrackDecodedWholeAcrossItsPiecesAndItsLoopPoint) {
    ear.Hear();
    long allocations = 0;  // by the game's frames once the queue is full, refills and the loop included
    for (int frame = 0; ear.Heard().size() < track.size() + 2 * kRate; ++frame) {
        const long before = AllocationsOnThisThread();
        world.Step(1.0f / 60.0f);
        if (frame >= 60) allocations += AllocationsOnThisThread() - before;
        ear.Hear();
    }
    EXPECT_EQ(allocations, 0);
    const size_t heard = ear.Heard().size();
    EXPECT_LT(Worst(0, track.size(), 0), 1e-4f) << "the first time through";
    EXPECT_LT(Worst(track.size() - kRate, 2 * kRate, track.size() - kRate), 1e-4f) << "over the loop point";
    EXPECT_LT(Worst(0, heard, 0), 1e-4f);
    EXPECT_GT(Rms(Window(ear.Heard(), 0.0, 10.0)), 0.02) << "and the track is not silence";
}

// The game stands still for two seconds while the card plays on: the queue runs dry and the
// card falls silent; the next frame the music goes on from where it ran dry, nothing skipped.
TEST_F(StreamedMusicTest, AGameHeldUpLongerThanTheQueueLastsLosesOnlyTheTimeHeldUp) {
    ear.Hear();
    for (int frame = 0; frame < 60; ++frame) Frame();
    ear.Hear(120);
    const std::vector<float>& heard = ear.Heard();
    const size_t held = heard.size();
    size_t sounded = held;
    while (sounded > 0 && heard[sounded - 1] == 0.0f) --sounded;
    EXPECT_LT(sounded, held - kRate / 2) << "the queue ran dry";
    EXPECT_GT(sounded, held - 2 * kRate + kRate / 2) << "after most of a second";
    EXPECT_LT(Worst(0, sounded, 0), 1e-4f);
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_LT(Worst(held, heard.size() - held, sounded), 1e-4f) << "on from where it ran dry, in the next frame";
    EXPECT_GT(Rms(Window(heard, held / double(kRate), 1e9)), 0.02);
}

// Away and back: the music comes back where the game's time has it, rising from silence.
TEST_F(StreamedMusicTest, AReturnFromAPauseComesBackWhereTheGamesTimeIs) {
    ear.Hear();
    for (int frame = 0; frame < 90; ++frame) Frame();
    world.SetApplicationPaused(true);
    ear.Hear(10);
    EXPECT_LT(Rms(Window(ear.Heard(), ear.Heard().size() / double(kRate) - 0.1, 1e9)), 1e-4) << "held while away";
    world.SetApplicationPaused(false);
    const size_t back = ear.Heard().size();
    const size_t resumedAt = static_cast<size_t>(std::lround(music->Time() * kRate));
    for (int frame = 0; frame < 20; ++frame) Frame();
    EXPECT_LT(std::abs(ear.Heard()[back]), 0.05f) << "rising from silence";
    const size_t risen = back + 10 * kFrameSamples;
    EXPECT_LT(Worst(risen, ear.Heard().size() - risen, resumedAt + (risen - back)), 1e-4f) << "in step with the game";
}

// A headset pulled out and back: the streamed music plays on the device that came back, where
// the game's time has it.
TEST_F(StreamedMusicTest, AfterALostDeviceComesBackTheMusicStreamsThereInStep) {
    bool present = true;
    ear.Backend().StandInForDevice([&present] { return present; });
    engine::LogCapture log;
    ear.Hear();
    for (int frame = 0; frame < 30; ++frame) Frame();
    present = false;
    for (int frame = 0; frame < 90; ++frame) Frame();
    present = true;
    const std::string back = "A sound device is back; the sound goes on there";
    for (int frame = 0; frame < 120 && !log.Contains(engine::LogLevel::Info, back); ++frame) Frame();
    ASSERT_TRUE(log.Contains(engine::LogLevel::Info, back));
    // The frame it came back in starts the music at the time the game had reached in it.
    const size_t reopened = ear.Heard().size() - kFrameSamples;
    const size_t resumedAt = static_cast<size_t>(std::lround(music->Time() * kRate));
    for (int frame = 0; frame < 90; ++frame) Frame();  // past the queue's first second
    const size_t risen = reopened + 10 * kFrameSamples;
    EXPECT_LT(Worst(risen, ear.Heard().size() - risen, resumedAt + (risen - reopened)), 1e-4f);
}

}  // namespace
