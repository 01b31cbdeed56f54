// The one pointer made of a platform's mouse and fingers: the rules every platform's events
// share (the desktop window's and the page's).

#include "engine/input/input.h"
#include "engine/platform/pointer_feed.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::PointerFeed;
using Device = PointerFeed::Device;

struct PointerState {
    bool pressed;
    bool held;
    bool released;
    glm::vec2 position;
};

// Pressed and released last for one frame. BeginFrame turns what the feed reported since the
// previous call into this frame's state, so a second call would already have lost the edge.
PointerState Frame(Input& input) {
    input.BeginFrame();
    return {input.PointerPressed(), input.PointerHeld(), input.PointerReleased(), input.PointerPosition()};
}

void ExpectState(const PointerState& state, bool pressed, bool held, bool released, glm::vec2 position) {
    EXPECT_EQ(state.pressed, pressed);
    EXPECT_EQ(state.held, held);
    EXPECT_EQ(state.released, released);
    EXPECT_EQ(state.position, position);
}

TEST(PointerFeedTest, TheFirstToGoDownHoldsThePointerAndTheOthersAreLeftOutUntilItLifts) {
    Input input;
    PointerFeed feed;
    // Finger 7 goes down first and takes the pointer. Finger 8 and the mouse follow within the
    // same frame, yet the position stays at (100, 200).
    feed.Down(input, Device::Finger, 7, {100, 200});
    feed.Down(input, Device::Finger, 8, {900, 900});
    feed.Down(input, Device::Mouse, 0, {500, 500});
    ExpectState(Frame(input), true, true, false, {100, 200});

    feed.Move(input, Device::Finger, 8, {800, 800});
    feed.Move(input, Device::Mouse, 0, {400, 400});
    feed.Up(input, Device::Finger, 8, {800, 800});
    feed.Up(input, Device::Mouse, 0, {400, 400});
    ExpectState(Frame(input), false, true, false, {100, 200});

    feed.Move(input, Device::Finger, 7, {150, 250});
    ExpectState(Frame(input), false, true, false, {150, 250});
    // A lift carries its own position, so the release frame shows (160, 260) and not the (150,
    // 250) of the last move.
    feed.Up(input, Device::Finger, 7, {160, 260});
    ExpectState(Frame(input), false, false, true, {160, 260});

    // Free again: a mouse with no button down moves the pointer, its button takes it.
    feed.Move(input, Device::Mouse, 0, {300, 300});
    ExpectState(Frame(input), false, false, false, {300, 300});
    feed.Down(input, Device::Mouse, 0, {310, 310});
    feed.Down(input, Device::Finger, 9, {10, 10});
    ExpectState(Frame(input), true, true, false, {310, 310});
    // The finger that never held the pointer lifts first in this frame, so the release must come
    // from the mouse, at (320, 320).
    feed.Up(input, Device::Finger, 9, {10, 10});
    feed.Up(input, Device::Mouse, 0, {320, 320});
    ExpectState(Frame(input), false, false, true, {320, 320});
}

TEST(PointerFeedTest, ALiftLetsGoOnceAndTheLiftedFingerIsThenLeftOut) {
    Input input;
    PointerFeed feed;
    // With nothing down, a lift must not produce a release.
    feed.Lift(input);
    ExpectState(Frame(input), false, false, false, {0, 0});

    feed.Down(input, Device::Finger, 3, {100, 100});
    // Uses up the press, so that the next frame shows the release alone.
    Frame(input);
    feed.Lift(input);
    ExpectState(Frame(input), false, false, true, {100, 100});
    // Finger 3 still sends events after the forced lift. They must neither move the pointer from
    // (100, 100) nor release it a second time.
    feed.Move(input, Device::Finger, 3, {200, 200});
    feed.Up(input, Device::Finger, 3, {200, 200});
    ExpectState(Frame(input), false, false, false, {100, 100});
    feed.Down(input, Device::Finger, 4, {50, 50});
    ExpectState(Frame(input), true, true, false, {50, 50});
}

}  // namespace
