/*
 * Hands one pair of callbacks, held in a global, to the browser's animation frames and clears it
 * when the frame callback returns false.
 */
#include "engine/platform/web_frames.h"

#include <emscripten/emscripten.h>

#include <optional>
#include <utility>

namespace engine {

namespace {

struct AnimationFrames {
    std::function<bool()> frame;
    std::function<void()> finished;
};

std::optional<AnimationFrames> g_frames;

void OnAnimationFrame(void*) {
    if (g_frames->frame()) return;
    emscripten_cancel_main_loop();
    // Moved to a local before the reset destroys the stored pair; by the call below the slot is
    // free, so `finished` may start another run.
    const std::function<void()> finished = std::move(g_frames->finished);
    g_frames.reset();
    if (finished) finished();
}

}  // namespace

void RunOnAnimationFrames(std::function<bool()> frame, std::function<void()> finished) {
    g_frames.emplace(AnimationFrames{std::move(frame), std::move(finished)});
    // A rate of 0 means requestAnimationFrame.
    emscripten_set_main_loop_arg(OnAnimationFrame, nullptr, 0, EM_FALSE);
}

}  // namespace engine
