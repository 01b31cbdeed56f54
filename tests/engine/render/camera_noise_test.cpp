/*
 * Samples the camera shake over a run of frames and checks the noise function beneath it. Shake
 * builds a channel from its gains and seed and returns one pose per frame, so the tests can
 * compare whole runs that differ in a single setting. The last test calls the noise function
 * directly, for its range, its smoothness and its zeros at whole numbers.
 */
#include "engine/core/world.h"
#include "engine/render/camera_noise.h"
#include "engine/render/gradient_noise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace engine;

namespace {

// The poses a noise channel hands out over some frames of 1/60 s from a fixed base pose.
std::vector<CameraPose> Shake(float amplitudeGain, float frequencyGain, uint32_t seed, int frames) {
    World world;
    auto& noise = world.CreateGameObject("Virtual Camera").AddComponent<CameraNoise>();
    noise.SetAmplitudeGain(amplitudeGain);
    noise.SetFrequencyGain(frequencyGain);
    noise.SetSeed(seed);
    const CameraPose base{{1, 2, 3}, Transform::EulerToQuat({10, 20, 0})};
    std::vector<CameraPose> poses;
    // Time moves on before the pose is taken, so entry i shows the shake after i + 1 frames. Apply
    // gets the same base each time, so offsets do not add up from frame to frame.
    for (int i = 0; i < frames; ++i) {
        noise.Advance(1.0f / 60.0f);
        poses.push_back(noise.Apply(base));
    }
    return poses;
}

// Compares exactly, without a tolerance: equal settings must repeat to the last bit, and a still
// view must hand back its base pose unchanged.
bool Same(const CameraPose& a, const CameraPose& b) { return a.position == b.position && a.rotation == b.rotation; }

TEST(CameraNoiseTest, ZeroGainsGiveAStillView) {
    const CameraPose base{{1, 2, 3}, Transform::EulerToQuat({10, 20, 0})};
    // Either gain at zero is enough to still the view, even when the other is large.
    for (const auto& gains : {std::pair{0.0f, 0.0f}, std::pair{0.0f, 3.0f}, std::pair{5.0f, 0.0f}})
        for (const CameraPose& pose : Shake(gains.first, gains.second, 7, 90)) EXPECT_TRUE(Same(pose, base));
}

TEST(CameraNoiseTest, TheShakeIsDeterministicPerSeedAndScalesWithTheAmplitudeGain) {
    const std::vector<CameraPose> first = Shake(2.0f, 1.0f, 3, 120);
    const std::vector<CameraPose> again = Shake(2.0f, 1.0f, 3, 120);
    const std::vector<CameraPose> otherSeed = Shake(2.0f, 1.0f, 4, 120);
    const std::vector<CameraPose> half = Shake(1.0f, 1.0f, 3, 120);
    const glm::vec3 base(1, 2, 3);
    int moved = 0;
    int differs = 0;
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_TRUE(Same(first[i], again[i]));
        const glm::vec3 offset = first[i].position - base;
        const glm::vec3 halfOffset = half[i].position - base;
        // The amplitude gain scales the offset linearly, so with the same seed and time, gain 2
        // gives twice the offset of gain 1.
        EXPECT_NEAR(glm::length(offset), 2.0f * glm::length(halfOffset), 1e-4f);
        // The offset stays within the amplitudes times the gain.
        EXPECT_LE(glm::length(offset), 2.0f * glm::length(NoiseProfile{}.positionAmplitude) + 1e-4f);
        // Noise passes through zero now and then, so a few frames may lie close to the base. The
        // test asks for more than 100 moved frames out of 120, not for all of them.
        if (glm::length(offset) > 1e-3f) ++moved;
        if (!Same(first[i], otherSeed[i])) ++differs;
    }
    EXPECT_GT(moved, 100);
    EXPECT_GT(differs, 100);
}

TEST(CameraNoiseTest, TheFrequencyGainSetsTheSpeedOfTheShake) {
    // At twice the frequency gain, frame n shows what frame 2n shows at gain 1.
    const std::vector<CameraPose> slow = Shake(1.0f, 1.0f, 9, 60);
    const std::vector<CameraPose> fast = Shake(1.0f, 2.0f, 9, 30);
    for (size_t i = 0; i < fast.size(); ++i) {
        // Entry i is taken after i + 1 frames, and 2 * (i + 1) slow frames end at entry 2i + 1.
        // The first fast pose matches slow[1], and the last, i = 29, matches slow[59].
        EXPECT_NEAR(fast[i].position.x, slow[2 * i + 1].position.x, 1e-4f);
        EXPECT_NEAR(fast[i].position.y, slow[2 * i + 1].position.y, 1e-4f);
    }
}

TEST(GradientNoiseTest, SmoothBoundedAndZeroOnTheLattice) {
    float previous = GradientNoise(-3.0f, 5);
    for (float x = -3.0f; x <= 3.0f; x += 0.01f) {
        const float value = GradientNoise(x, 5);
        EXPECT_LE(std::abs(value), 1.0f);
        // Neighbouring samples are 0.01 apart, so this keeps the average slope between them below
        // about 5 and would catch a jump where two lattice cells meet.
        EXPECT_LT(std::abs(value - previous), 0.05f);
        previous = value;
    }
    for (int lattice = -3; lattice <= 3; ++lattice) EXPECT_EQ(GradientNoise(static_cast<float>(lattice), 5), 0.0f);
    // Seeds are compared half way between lattice points, because on the lattice the value is zero
    // and could not tell them apart.
    EXPECT_NE(GradientNoise(0.5f, 1), GradientNoise(0.5f, 2));
}

}  // namespace
