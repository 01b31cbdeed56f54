/*
 * Each setting finds its tween afresh through State, does nothing if there is none, and returns a
 * copy of the handle for chaining. No state pointer is kept, because slots are reused.
 */
#include "engine/tween/tween.h"

#include "engine/core/world.h"
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <utility>

namespace engine {

TweenState* Tween::State() const {
    if (m_serial == 0 || !World::HasCurrent()) return nullptr;
    return World::Current().GetTweens().Find(m_slot, m_serial);
}

bool Tween::IsActive() const { return State() != nullptr; }

Tween Tween::SetEase(Ease ease) const {
    if (TweenState* state = State()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    // Ignored once the tween has started, since its start value has been read by then.
    if (TweenState* state = State(); state && !state->started) state->delayLeft = std::max(0.0f, seconds);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (TweenState* state = State()) {
        // Any negative count becomes -1, which the manager treats as endless; 0 becomes 1.
        state->loops = loops < 0 ? -1 : std::max(1, loops);
        state->loopType = type;
    }
    return *this;
}

Tween Tween::SetTarget(Object& target) const {
    if (TweenState* state = State()) {
        state->target = Ref<Object>(target);
        state->hasTarget = true;
    }
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (TweenState* state = State()) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (TweenState* state = State()) state->onComplete = std::move(callback);
    return *this;
}

void Tween::Kill() const {
    // Only clears the flag; the manager recycles the slot at the end of a Step.
    if (TweenState* state = State()) state->alive = false;
}

}  // namespace engine
