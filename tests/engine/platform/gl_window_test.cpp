/*
 * Selects SDL's offscreen driver before the window opens, because SDL reads that variable when its
 * video starts, then checks the drawable size and presents once.
 */
#include "engine/platform/gl_window.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(GlWindowTest, OpensAnOffscreenWindowOfTheAskedSize) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string error;
    auto window = engine::GlWindow::Open({.title = "test", .width = 270, .height = 480}, error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->DrawableSize(), glm::ivec2(270, 480));
    window->Present();
}

}  // namespace
