#include "engine/core/world.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

using namespace engine;

namespace {

// What the pointer reads in one frame.
struct Pointer {
    bool pressed, held, released;
    glm::vec2 position;
    bool operator==(const Pointer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Pointer& p) {
    return out << "pressed " << p.pressed << " held " << p.held << " released " << p.released << " at ("
               << p.position.x << ", " << p.position.y << ")";
}

class InputTest : public ::testing::Test {
protected:
    Input& In() { return world.GetInput(); }
    Pointer Read() { return {In().PointerPressed(), In().PointerHeld(), In().PointerReleased(), In().PointerPosition()}; }

    World world;
};

TEST_F(InputTest, ScriptedEventsBecomeTheStateOfTheNextFrame) {
    struct Frame {
        std::function<void(Input&)> script;  // fed before the frame
        Pointer expected;
    };
    const std::vector<Frame> frames = {
        {[](Input& in) { in.PressAt({100, 200}); }, {true, true, false, {100, 200}}},
        {[](Input&) {}, {false, true, false, {100, 200}}},
        {[](Input& in) { in.MoveTo({150, 210}); }, {false, true, false, {150, 210}}},
        // A second press while down only moves the pointer.
        {[](Input& in) { in.PressAt({160, 220}); }, {false, true, false, {160, 220}}},
        {[](Input& in) { in.Release(); }, {false, false, true, {160, 220}}},
        {[](Input&) {}, {false, false, false, {160, 220}}},
        // A tap inside one frame is pressed and released in it.
        {[](Input& in) {
             in.PressAt({10, 20});
             in.Release();
         },
         {true, false, true, {10, 20}}},
        // Up, then down again in one frame: both edges show and the pointer stays down.
        {[](Input& in) { in.PressAt({30, 40}); }, {true, true, false, {30, 40}}},
        {[](Input& in) {
             in.Release();
             in.PressAt({50, 60});
         },
         {true, true, true, {50, 60}}},
        // Two releases make one, and a pointer that is up is not released.
        {[](Input& in) {
             in.Release();
             in.Release();
         },
         {false, false, true, {50, 60}}},
        {[](Input& in) { in.Release(); }, {false, false, false, {50, 60}}},
    };
    Pointer before{};
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].script(In());
        EXPECT_EQ(Read(), before) << "frame " << i << ": the script waits for the frame";
        world.Step();
        EXPECT_EQ(Read(), frames[i].expected) << "frame " << i;
        before = frames[i].expected;
    }
}

TEST_F(InputTest, AKeyIsDownOnlyInTheFrameAfterItWasPressed) {
    In().PressKey(KeyCode::Escape);
    In().PressKey(KeyCode::F12);
    EXPECT_FALSE(In().GetKeyDown(KeyCode::Escape));
    world.Step();
    EXPECT_TRUE(In().GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(In().GetKeyDown(KeyCode::F12));
    EXPECT_FALSE(In().GetKeyDown(KeyCode::Space));
    world.Step();
    EXPECT_FALSE(In().GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(In().GetKeyDown(KeyCode::F12));
}

}  // namespace
