#pragma once
// Tween: a small handle to a running tween, with the fluent settings of the game's code:
//     engine::DOLocalMoveY(panel, 0.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { ... });
// The manager validates every use, so a handle kept after its tween has completed or been
// killed stays safe: its settings do nothing and IsActive reads false.
// Settings made in the frame a tween is created apply from its first step.

#include "engine/tween/ease.h"

#include <cstdint>
#include <functional>

namespace engine {

class Object;
struct TweenState;

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // every second loop runs back from the end value to the start value
};

class Tween {
public:
    Tween() = default;

    // Neither completed nor killed.
    bool IsActive() const;

    Tween SetEase(Ease ease) const;
    // Seconds of game time before the tween starts and reads its start value.
    Tween SetDelay(float seconds) const;
    // loops -1 runs without end; 0 and 1 both run once.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // Ties the tween to an object: DOKill on it kills the tween, and the tween stops silently
    // when the object is destroyed. Property tweens start tied to the object they change.
    Tween SetTarget(Object& target) const;
    // Runs after every step that wrote a value, the last one included.
    Tween OnUpdate(std::function<void()> callback) const;
    // Runs once after the last step; never for a killed tween.
    Tween OnComplete(std::function<void()> callback) const;

    // Stops the tween where it is; its completion never runs.
    void Kill() const;

private:
    friend class TweenManager;
    Tween(uint32_t slot, uint64_t serial) : m_slot(slot), m_serial(serial) {}
    TweenState* State() const;

    uint32_t m_slot = 0;
    uint64_t m_serial = 0;  // 0: no tween
};

}  // namespace engine
