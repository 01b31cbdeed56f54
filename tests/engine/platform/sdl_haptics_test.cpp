#include "engine/platform/sdl_haptics.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace {

using engine::HapticType;

// The test machines have neither a haptic device nor a game controller.
TEST(SdlHapticsTest, WithoutADeviceEveryRequestIsDroppedSilently) {
    engine::LogCapture log;
    {
        engine::SdlHaptics haptics;
        for (int type = 0; type <= static_cast<int>(HapticType::None); ++type)
            for (bool rumble : {false, true})
                haptics.Play({.type = static_cast<HapticType>(type), .allowRumble = rumble});
    }
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
