#pragma once
// Runs every live tween once per frame, after Update, in creation order.
//
// Timing: a tween created during frame N first advances in frame N+1, by that frame's delta,
// so its clock counts game time from the frame it was started in: a 0.6 s tween started in
// frame N (or before the first frame, N = 0) completes in frame N+36 at 1/60 s per frame.
// This holds wherever it is created: in Update, in LateUpdate, or in a callback of another
// tween. Completion callbacks run inside Step.
//
// Storage: tweens live in slots that are reused once a tween has completed or been killed, so
// a steady number of tweens allocates nothing per frame. Handles carry a serial number the
// manager checks, so a stale handle finds nothing instead of a newer tween.

#include "engine/tween/tween.h"
#include "engine/tween/tween_state.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class TweenManager {
public:
    void Step(float deltaTime);

    // A new tween of `property`, changing `subject` (none for value tweens) and tied to it.
    // The caller fills in the end values before the next frame.
    TweenState& Add(TweenProperty property, Object* subject, float duration);
    static Tween HandleOf(const TweenState& tween);
    // The live tween in that slot with that serial, or nullptr.
    TweenState* Find(uint32_t slot, uint64_t serial);

    // Kills every live tween tied to the target; returns how many. None of them completes.
    int Kill(const Object& target);
    int ActiveCount() const;

private:
    void Advance(TweenState& tween, double deltaTime);
    void Recycle();

    std::deque<TweenState> m_slots;  // a deque keeps states in place while callbacks add tweens
    std::vector<uint32_t> m_live;    // slots in use, in creation order
    std::vector<uint32_t> m_free;
};

}  // namespace engine
