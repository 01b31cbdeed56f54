/*
 * Records haptic requests in a fake service and checks that each one carries the type asked for,
 * with fallback and rumble off.
 */
#include "game/fx/vibration_service.h"

#include "engine/platform/fake_haptics.h"
#include "engine/platform/haptics.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

TEST(VibrationServiceTest, PlayAsksThePlatformForThatFeedbackWithoutFallbackOrRumble) {
    auto haptics = std::make_shared<FakeHaptics>();
    Haptics::SetService(haptics);
    Kavo::VibrationService::Play(HapticType::Success);
    Kavo::VibrationService::Play(HapticType::HeavyImpact);
    // The service is static and would outlast this test, so it is taken out again. The request
    // after it must not reach the fake, whose count stays at two.
    Haptics::SetService(nullptr);
    Kavo::VibrationService::Play(HapticType::Failure);  // the desktop drops it

    ASSERT_EQ(haptics->Requests().size(), 2u);
    EXPECT_EQ(haptics->Requests()[0].type, HapticType::Success);
    EXPECT_EQ(haptics->Requests()[1].type, HapticType::HeavyImpact);
    for (const HapticRequest& request : haptics->Requests()) {
        EXPECT_FALSE(request.fallbackToVibration);
        EXPECT_FALSE(request.allowRumble);
        EXPECT_EQ(request.support, nullptr);
        EXPECT_EQ(request.controllerId, -1);
    }
}

}  // namespace
