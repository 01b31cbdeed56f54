#include "engine/platform/letterbox.h"

#include <gtest/gtest.h>

namespace {

using engine::Letterbox;

constexpr glm::ivec2 kLogical{1080, 1920};

TEST(LetterboxTest, TheLogicalScreenIsCentredWithBarsOnTheSidesLeftOver) {
    struct Case {
        glm::ivec2 drawable;
        engine::RectInt viewport;
    };
    const Case cases[] = {
        {{1080, 1920}, {0, 0, 1080, 1920}},
        {{540, 960}, {0, 0, 540, 960}},
        {{2160, 1920}, {540, 0, 1080, 1920}},   // wide: bars left and right
        {{1080, 3840}, {0, 960, 1080, 1920}},   // tall: bars above and below
        {{1000, 1000}, {218, 0, 563, 1000}},
        {{0, 0}, {0, 0, 1, 1}},                 // a window of no size still has a pixel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawable.x << "x" << c.drawable.y);
        const engine::RectInt viewport = Letterbox(kLogical, c.drawable).Viewport();
        EXPECT_EQ(viewport.x, c.viewport.x);
        EXPECT_EQ(viewport.y, c.viewport.y);
        EXPECT_EQ(viewport.width, c.viewport.width);
        EXPECT_EQ(viewport.height, c.viewport.height);
    }
}

TEST(LetterboxTest, WindowPointsLandInLogicalPixelsFromTheBottomLeftHeldInsideTheScreen) {
    struct Case {
        glm::ivec2 window;
        glm::ivec2 drawable;
        glm::vec2 point;
        glm::vec2 logical;
    };
    const Case cases[] = {
        {{540, 960}, {540, 960}, {0, 0}, {0, 1920}},                 // top left of the window
        {{540, 960}, {540, 960}, {540, 960}, {1080, 0}},             // bottom right
        {{540, 960}, {1080, 1920}, {135, 720}, {270, 480}},          // a high-DPI window: twice the pixels
        {{1000, 1000}, {1000, 1000}, {500, 500}, {540, 960}},        // the centre of a letterboxed window
        {{1000, 1000}, {1000, 1000}, {50, 500}, {0, 960}},           // in the left bar: held at the edge
        {{1000, 1000}, {1000, 1000}, {990, -40}, {1080, 1920}},      // outside the window
        {{1000, 1000}, {1000, 1000}, {218 + 563 / 4.0f, 750}, {270, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y << " in " << c.window.x << "x" << c.window.y);
        const glm::vec2 logical = Letterbox(kLogical, c.drawable).ToLogical(c.point, c.window);
        EXPECT_NEAR(logical.x, c.logical.x, 1.0f);
        EXPECT_NEAR(logical.y, c.logical.y, 1.0f);
    }
}

TEST(LetterboxTest, TheDisplaysDotsPerInchAreCountedInLogicalPixels) {
    // Half a drawable pixel per logical pixel: an inch of the display holds twice the logical pixels.
    EXPECT_FLOAT_EQ(Letterbox(kLogical, {540, 960}).LogicalDpi(96.0f), 192.0f);
    EXPECT_FLOAT_EQ(Letterbox(kLogical, {1080, 1920}).LogicalDpi(401.0f), 401.0f);
    EXPECT_FLOAT_EQ(Letterbox(kLogical, {540, 960}).LogicalDpi(0.0f), 0.0f);  // not known stays not known
}

TEST(LetterboxTest, APagesDrawingBufferNeverHoldsMoreThanOnePixelPerLogicalPixelOfTheScreen) {
    struct Case {
        glm::vec2 page;  // CSS pixels
        float deviceRatio;
        float ratio;
    };
    const Case cases[] = {
        {{390, 844}, 3.0f, 1080.0f / 390.0f},   // a phone at 3x: its 9:16 screen is 1170 wide, held at 1080
        {{390, 844}, 2.0f, 2.0f},               // at 2x the screen is 780 wide: the device's ratio
        {{180, 320}, 1.5f, 1.5f},
        {{1024, 1366}, 2.0f, 1920.0f / 1366.0f},  // a tablet: the screen's height is the limit
        {{844, 390}, 3.0f, 3.0f},                 // sideways the screen is 390 high: the device's ratio
        {{0, 0}, 2.0f, 2.0f},                     // a page not laid out yet
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Letterbox::CappedPixelRatio(kLogical, c.page, c.deviceRatio), c.ratio)
            << c.page.x << "x" << c.page.y << " at " << c.deviceRatio;
}

TEST(LetterboxTest, TheSceneReachesOverTheBarsAboveAndBelowAndTheScreenKeepsClearOfTheSystemsEdges) {
    struct Case {
        glm::ivec2 drawable;
        engine::SafeAreaInsets insets;
        engine::RectInt viewport;
        engine::RectInt scene;
    };
    const Case cases[] = {
        // A 9:16 surface: the scene is the screen.
        {{1080, 1920}, {}, {0, 0, 1080, 1920}, {0, 0, 1080, 1920}},
        // A 390 x 844 phone's buffer: the scene fills its whole height.
        {{1080, 2337}, {}, {0, 208, 1080, 1920}, {0, 0, 1080, 2337}},
        // Taller than 9:21: the scene stops at 9:21, centred.
        {{1080, 2800}, {}, {0, 440, 1080, 1920}, {0, 140, 1080, 2520}},
        // Wider than 9:16: bars at the sides, nothing above or below to reach.
        {{1920, 1080}, {}, {656, 0, 608, 1080}, {656, 0, 608, 1080}},
        // A notch of 141 and a home bar of 102 pixels: the screen keeps between them, the scene does not.
        {{1080, 2337}, {0, 141, 0, 102}, {0, 189, 1080, 1920}, {0, 0, 1080, 2337}},
        // Insets that leave less than 9:16: the screen shrinks to the safe height.
        {{1080, 1920}, {0, 100, 0, 60}, {45, 60, 990, 1760}, {45, 0, 990, 1920}},
    };
    for (const Case& c : cases) {
        const Letterbox letterbox(kLogical, c.drawable, c.insets);
        EXPECT_EQ(letterbox.Viewport(), c.viewport) << c.drawable.x << "x" << c.drawable.y << " top inset " << c.insets.top;
        EXPECT_EQ(letterbox.SceneViewport(), c.scene) << c.drawable.x << "x" << c.drawable.y << " top inset " << c.insets.top;
    }
}

}  // namespace
