#pragma once
// The state of one tween in the manager's storage: what it changes, its timing and callbacks.
// Engine-internal: game code holds Tween handles, never this.

#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// What a tween writes. The start value is read when the tween starts (after its delay).
enum class TweenProperty : uint8_t {
    Position,  // world position of a Transform
    LocalPosition,
    PositionAxis,  // one axis of the world position; the other axes stay live
    LocalPositionAxis,
    Scale,         // local scale
    GraphicAlpha,  // colour alpha of a Graphic; red, green and blue stay live
    CanvasGroupAlpha,
    Path,   // world position along straight segments from the start through the points
    Value,  // a number through a getter and a setter
};

struct TweenState {
    uint32_t slot = 0;    // its place in the manager's storage
    uint64_t serial = 0;  // unique over the process; 0 marks a free slot
    bool alive = false;   // false once completed or killed
    bool started = false;
    int startFrame = 0;  // the frame it was created in; it first advances in the next one

    TweenProperty property = TweenProperty::Value;
    Ref<Object> subject;  // the object written; empty for value tweens
    Ref<Object> target;   // what kills it and whose destruction stops it
    bool hasTarget = false;

    float duration = 0.0f;
    double delayLeft = 0.0;
    double elapsed = 0.0;  // seconds since the delay ended
    Ease ease = kDefaultEase;
    int loops = 1;  // -1: without end
    LoopType loopType = LoopType::Restart;

    int axis = 0;
    glm::vec3 fromVector{0.0f};
    glm::vec3 toVector{0.0f};
    double fromValue = 0.0;
    double toValue = 0.0;
    std::vector<glm::vec3> path;       // path[0] is the start, read when the tween starts
    std::vector<float> pathDistances;  // distance along the path to each point
    std::function<double()> getValue;
    std::function<void(double)> setValue;

    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

}  // namespace engine
