// A seeded perfect level, from the boot screen to the next level's start screen with the coin
// burst between, heard through the loopback device one frame of samples per game frame: the
// recording lines up with the frames exactly, at any load of the machine. The effects and the
// music are also heard apart, each as it sounds in the whole mix.

#include "tests/e2e/game_fixture.h"
#include "tests/sound/loopback_ear.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace sound_test;

namespace {

constexpr size_t kOnsetTolerance = kRate * 5 / 1000;  // 5 ms
constexpr size_t kOnsetSearch = kRate * 30 / 1000;    // looked for this far either side
constexpr size_t kHeadSamples = kRate * 40 / 1000;    // the stretch of a clip that finds it
constexpr size_t kTailSamples = kRate * 10 / 1000;    // the last 10 ms

// The clip as the voice plays it: resampled for its pitch, at its volume.
std::vector<float> AsPlayed(const Start& start) {
    const std::vector<float>& samples = start.samples;
    std::vector<float> played(static_cast<size_t>(static_cast<double>(samples.size()) / start.pitch));
    for (size_t i = 0; i < played.size(); ++i) {
        const double at = static_cast<double>(i) * start.pitch;
        const size_t before = static_cast<size_t>(at);
        const size_t after = std::min(before + 1, samples.size() - 1);
        const double part = at - static_cast<double>(before);
        played[i] = start.volume * static_cast<float>(samples[before] * (1.0 - part) + samples[after] * part);
    }
    return played;
}

double Dot(std::span<const float> a, std::span<const float> b) {
    double sum = 0.0;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) sum += static_cast<double>(a[i]) * b[i];
    return sum;
}

// How much of `reference` the recording holds at `at`: 1 where it sounds as played.
double GainAt(const std::vector<float>& heard, size_t at, std::span<const float> reference) {
    if (at + reference.size() > heard.size()) return 0.0;
    return Dot(std::span<const float>(heard).subspan(at, reference.size()), reference) / Dot(reference, reference);
}

// Where in the recording the start of `played` sounds best near `expected`, by normalised
// cross-correlation.
size_t Onset(const std::vector<float>& heard, const std::vector<float>& played, size_t expected) {
    const std::span<const float> head = std::span<const float>(played).first(std::min(kHeadSamples, played.size()));
    const double headEnergy = Dot(head, head);
    size_t best = 0;
    double bestSimilarity = -1.0;
    for (size_t at = expected > kOnsetSearch ? expected - kOnsetSearch : 0;
         at <= expected + kOnsetSearch && at + head.size() <= heard.size(); ++at) {
        const std::span<const float> window = std::span<const float>(heard).subspan(at, head.size());
        const double energy = Dot(window, window);
        const double similarity = energy > 0.0 ? Dot(window, head) / std::sqrt(energy * headEnergy) : 0.0;
        if (similarity > bestSimilarity) {
            bestSimilarity = similarity;
            best = at;
        }
    }
    return best;
}

struct Heard {
    std::vector<float> samples;
    std::vector<Start> starts;

    std::vector<Start> Of(const std::string& clip) const {
        std::vector<Start> found;
        std::copy_if(starts.begin(), starts.end(), std::back_inserter(found),
                     [&clip](const Start& start) { return start.name == clip; });
        return found;
    }
    std::span<const float> During(size_t from, size_t length) const {
        from = std::min(from, samples.size());
        return std::span<const float>(samples).subspan(from, std::min(length, samples.size() - from));
    }
};

class LevelSoundTest : public GameFixture {
protected:
    void TearDown() override {
        ear.reset();
        GameFixture::TearDown();
    }

    // One perfect level from the boot screen until a second after the next level's start
    // screen came, heard as `part`; nullopt where OpenAL has no loopback.
    std::optional<Heard> HearALevel(Part part) {
        StartWorld(kBootScene);
        ear.emplace(*world, part);
        if (!ear->Works()) return std::nullopt;
        const auto step = [this] {
            Frame();
            ear->Hear();
        };
        for (int frame = 0; frame < 60 * 120 && world->SceneLoadCount() < 3; ++frame) step();
        EXPECT_GE(world->SceneLoadCount(), 3) << "the level did not end";
        for (int frame = 0; frame < 60; ++frame) step();
        return Heard{ear->Heard(), ear->Starts()};
    }

    std::optional<LoopbackEar> ear;
};

#define HEAR_OR_SKIP(heard, part)                          \
    const std::optional<Heard> heard = HearALevel(part); \
    if (!heard) GTEST_SKIP() << "OpenAL has no loopback device here"

// Each effect begins within 5 ms of the frame that started it and plays to its end: its last
// 10 ms are heard. The win is the loudest of them.
TEST_F(LevelSoundTest, EveryEffectIsHeardOnItsFrameAndToItsEndAndTheWinIsTheLoudest) {
    HEAR_OR_SKIP(heard, Part::Effects);
    ASSERT_FALSE(heard->Of("sfx_pickup").empty());
    ASSERT_EQ(heard->Of("sfx_win").size(), 1u);
    ASSERT_GE(heard->Of("sfx_coin").size(), 10u) << "the coin burst";
    double win = 0.0;
    double loudestOther = 0.0;
    for (const Start& start : heard->starts) {
        if (start.loop) continue;
        const std::vector<float> played = AsPlayed(start);
        SCOPED_TRACE(start.name + " started at " + std::to_string(start.sample / double(kRate)) + " s, pitch " +
                     std::to_string(start.pitch));
        const size_t onset = Onset(heard->samples, played, start.sample);
        EXPECT_LE(std::max(onset, start.sample) - std::min(onset, start.sample), kOnsetTolerance)
            << "heard from " << onset / double(kRate) << " s";
        const std::span<const float> head = std::span<const float>(played).first(std::min(kHeadSamples, played.size()));
        const std::span<const float> tail = std::span<const float>(played).last(kTailSamples);
        // The mix's headroom gain scales the whole effect; its tail is heard at least at half that.
        const double gain = GainAt(heard->samples, onset, head);
        EXPECT_GT(gain, 0.5);
        const double tailHeard = Rms(heard->During(onset + played.size() - kTailSamples, kTailSamples));
        EXPECT_GT(tailHeard, 0.5 * gain * Rms(tail)) << "its last 10 ms";
        const double rms = Rms(heard->During(onset, played.size()));
        std::cout << start.name << " at " << start.sample / double(kRate) << " s, pitch " << start.pitch
                  << ": RMS " << Db(rms) << " dBFS, peak " << Db(Peak(heard->During(onset, played.size()))) << " dBFS\n";
        double& loudest = start.name == "sfx_win" ? win : loudestOther;
        loudest = std::max(loudest, rms);
    }
    EXPECT_GT(win, loudestOther) << "the win " << Db(win) << " dB, the loudest other " << Db(loudestOther) << " dB";
}

// Under the win the music is at least 6 dB lower than in the second before it, and it comes
// back after.
TEST_F(LevelSoundTest, TheMusicStepsAsideUnderTheWin) {
    HEAR_OR_SKIP(heard, Part::Music);
    const std::vector<Start> wins = heard->Of("sfx_win");
    ASSERT_EQ(wins.size(), 1u);
    const size_t win = wins.front().sample;
    const size_t length = wins.front().samples.size();
    const double before = Db(Rms(heard->During(win - kRate, kRate)));
    const double under = Db(Rms(heard->During(win + kRate / 10, length - kRate / 10)));
    std::cout << "music before the win " << before << " dBFS, under it " << under << " dBFS\n";
    EXPECT_LE(under, before - 6.0);
}

// The whole mix, the coin burst with the music and the win's tail included, stays under 0.98.
TEST_F(LevelSoundTest, TheWholeMixStaysUnderFullScale) {
    HEAR_OR_SKIP(heard, Part::Mix);
    ASSERT_GE(heard->Of("sfx_coin").size(), 10u);
    const float peak = Peak(heard->samples);
    std::cout << "peak " << peak << " (" << Db(peak) << " dBFS), RMS " << Db(Rms(heard->samples)) << " dBFS over "
              << heard->samples.size() / double(kRate) << " s\n";
    EXPECT_LE(peak, 0.98f);
    // The menu music is heard from the start screen on.
    const std::vector<Start> menu = heard->Of("bgm_menu");
    ASSERT_FALSE(menu.empty());
    EXPECT_GT(Rms(heard->During(menu.front().sample + kRate, kRate / 4)), 0.01);
}

// With the sound switched off, the same level plays every moment and nothing is heard.
TEST_F(LevelSoundTest, AMutedLevelIsSilent) {
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "prefs.json") << "{\"SOUND_ON_KEY\": 0}\n";
    HEAR_OR_SKIP(heard, Part::Mix);
    EXPECT_FALSE(heard->Of("sfx_win").empty());
    EXPECT_EQ(Peak(heard->samples), 0.0f);
}

}  // namespace
