#pragma once
// The page's frame loop: a callback on each of the browser's animation frames. Starting it
// returns at once; the browser keeps the program running for the frames.

#include <functional>

namespace engine {

// Calls `frame` on every animation frame until it returns false, then stops the frames and
// calls `finished` once.
void RunOnAnimationFrames(std::function<bool()> frame, std::function<void()> finished);

}  // namespace engine
