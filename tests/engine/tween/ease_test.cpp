#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

using namespace engine;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    // Expected values at t = 0, 0.1, 0.25, 0.5, 0.75, 0.9, 1, from the closed forms
    // OutQuad 1-(1-t)^2, InCubic t^3, OutCubic 1-(1-t)^3, InOutCubic 4t^3 | 1-(2-2t)^3/2,
    // OutBack 1 + 2.70158 (t-1)^3 + 1.70158 (t-1)^2.
    std::array<double, 7> expected;
};

constexpr std::array<float, 7> kPoints{0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f};

const EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0, 0.1, 0.25, 0.5, 0.75, 0.9, 1}},
    {Ease::OutQuad, "OutQuad", {0, 0.19, 0.4375, 0.75, 0.9375, 0.99, 1}},
    {Ease::InCubic, "InCubic", {0, 0.001, 0.015625, 0.125, 0.421875, 0.729, 1}},
    {Ease::OutCubic, "OutCubic", {0, 0.271, 0.578125, 0.875, 0.984375, 0.999, 1}},
    {Ease::InOutCubic, "InOutCubic", {0, 0.004, 0.0625, 0.5, 0.9375, 0.996, 1}},
    {Ease::OutBack, "OutBack", {0, 0.40882798, 0.817409688, 1.0876975, 1.06413656, 1.01431422, 1}},
};

TEST(EaseTest, CurvesMatchPennersFormulas) {
    for (const EaseCase& c : kCases)
        for (size_t i = 0; i < kPoints.size(); ++i)
            EXPECT_NEAR(Evaluate(c.ease, kPoints[i]), c.expected[i], 1e-6) << c.name << " at " << kPoints[i];
}

TEST(EaseTest, OutBackOvershootsByTenPerCent) {
    // The peak of 1 + 2.70158 u^3 + 1.70158 u^2 lies at u = -2 * 1.70158 / (3 * 2.70158).
    const double u = -2.0 * 1.70158 / (3.0 * 2.70158);
    const double peak = 1.0 + 2.70158 * u * u * u + 1.70158 * u * u;
    EXPECT_NEAR(Evaluate(Ease::OutBack, static_cast<float>(1.0 + u)), peak, 1e-6);
    EXPECT_NEAR(peak, 1.1, 1e-4);  // the constant is chosen for a ten per cent overshoot
}

}  // namespace
