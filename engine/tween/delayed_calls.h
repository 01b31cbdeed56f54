#pragma once
// Callbacks after N seconds of game time.

namespace engine {

class DelayedCalls {
public:
    void Step(float deltaTime);
};

}  // namespace engine
