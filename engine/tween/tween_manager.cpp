/*
 * Steps tweens that live in reusable slots. Add takes a free slot or appends one and gives it a
 * new serial, Step advances the live tweens, and Recycle then resets the dead ones. Killing and
 * completing only clear the alive flag, so positions in m_live hold while callbacks run.
 */
#include "engine/tween/tween_manager.h"

#include "engine/tween/timing.h"
#include "engine/tween/tween_property.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Shared by all managers, so a handle from one world cannot match a tween in another. It starts at
// 1 because 0 marks an empty handle.
std::atomic<uint64_t> g_nextSerial{1};

// Runs a callback that may replace itself or add tweens while it runs.
void Invoke(std::function<void()>& callback) {
    if (!callback) return;
    // Moved out first, so a callback that assigns a replacement does not destroy the function
    // being executed.
    std::function<void()> running = std::exchange(callback, nullptr);
    running();
    if (!callback) callback = std::move(running);
}

// Eased progress at `elapsed` seconds into the tween's loops.
float ProgressAt(const TweenState& tween, double elapsed) {
    // Avoids dividing by zero; an endless tween of no length stays at its end value.
    if (tween.duration <= 0.0f) return Evaluate(tween.ease, 1.0f);
    // With a 0.5 s duration, 0.6 s elapsed is loop 1 with a share of 0.2, which Yoyo turns into
    // 0.8.
    const double loop = std::floor(elapsed / tween.duration);
    float share = static_cast<float>((elapsed - loop * tween.duration) / tween.duration);
    if (tween.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0) share = 1.0f - share;
    return Evaluate(tween.ease, share);
}

float FinalProgress(const TweenState& tween) {
    // At the exact end ProgressAt would already be at the start of the next loop, so the last
    // value comes from the loop count. Two Yoyo loops end at the start value, three at the end
    // value.
    const bool endsAtStart = tween.loopType == LoopType::Yoyo && tween.loops % 2 == 0;
    return Evaluate(tween.ease, endsAtStart ? 0.0f : 1.0f);
}

}  // namespace

TweenState& TweenManager::Add(TweenProperty property, Object* subject, float duration) {
    uint32_t slot;
    if (!m_free.empty()) {
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_slots.size());
        m_slots.emplace_back().slot = slot;
    }
    m_live.push_back(slot);
    TweenState& tween = m_slots[slot];
    tween.serial = g_nextSerial.fetch_add(1);
    tween.alive = true;
    tween.startFrame = CurrentFrame();
    tween.property = property;
    tween.subject = Ref<Object>(subject);
    tween.target = tween.subject;
    tween.hasTarget = subject != nullptr;
    tween.duration = std::max(0.0f, duration);
    return tween;
}

Tween TweenManager::HandleOf(const TweenState& tween) { return Tween(tween.slot, tween.serial); }

TweenState* TweenManager::Find(uint32_t slot, uint64_t serial) {
    if (slot >= m_slots.size()) return nullptr;
    TweenState& tween = m_slots[slot];
    // A dead tween keeps its serial until Recycle, so the alive flag has to be tested too.
    return tween.serial == serial && tween.alive ? &tween : nullptr;
}

int TweenManager::Kill(const Object& target) {
    int killed = 0;
    for (uint32_t slot : m_live) {
        TweenState& tween = m_slots[slot];
        if (!tween.alive || !tween.hasTarget || tween.target.Get() != &target) continue;
        tween.alive = false;
        ++killed;
    }
    return killed;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(
        std::count_if(m_live.begin(), m_live.end(), [this](uint32_t slot) { return m_slots[slot].alive; }));
}

void TweenManager::Step(float deltaTime) {
    const int frame = CurrentFrame();
    // Callbacks may add tweens (they wait for the next frame) or kill later ones (skipped).
    for (size_t i = 0; i < m_live.size(); ++i) {
        TweenState& tween = m_slots[m_live[i]];
        if (tween.alive && tween.startFrame < frame) Advance(tween, deltaTime);
    }
    Recycle();
}

void TweenManager::Advance(TweenState& tween, double deltaTime) {
    // Target and subject can differ after SetTarget. Either one going ends the tween here, before
    // the code below dereferences the subject.
    if ((tween.hasTarget && IsGone(tween.target.Get())) ||
        (tween.property != TweenProperty::Value && IsGone(tween.subject.Get()))) {
        tween.alive = false;
        return;
    }
    if (!tween.started) {
        tween.delayLeft -= deltaTime;
        if (tween.delayLeft > kTimeEpsilon) return;
        // Time beyond the delay counts towards the tween: a 0.05 s delay at 0.02 s per step ends
        // on the third step with 0.01 s already elapsed.
        deltaTime = std::max(0.0, -tween.delayLeft);
        tween.started = true;
        CaptureStart(tween);
    }
    tween.elapsed += deltaTime;
    const bool lastStep = tween.loops > 0 && tween.elapsed + kTimeEpsilon >= double(tween.duration) * tween.loops;
    ApplyProgress(tween, lastStep ? FinalProgress(tween) : ProgressAt(tween, tween.elapsed));
    Invoke(tween.onUpdate);
    if (!lastStep || !tween.alive) return;  // killed by its own update: no completion
    // Cleared before the callback, so the handle reads inactive inside it and a DOKill there does
    // not count this tween.
    tween.alive = false;
    Invoke(tween.onComplete);
}

void TweenManager::Recycle() {
    std::erase_if(m_live, [this](uint32_t slot) {
        TweenState& tween = m_slots[slot];
        if (tween.alive) return false;
        // Keep the path buffers' capacity for the slot's next tween.
        std::vector<glm::vec3> path = std::move(tween.path);
        std::vector<float> distances = std::move(tween.pathDistances);
        path.clear();
        distances.clear();
        // Resetting also releases the callbacks and whatever they captured.
        tween = TweenState{};
        tween.slot = slot;
        tween.path = std::move(path);
        tween.pathDistances = std::move(distances);
        m_free.push_back(slot);
        return true;
    });
}

}  // namespace engine
