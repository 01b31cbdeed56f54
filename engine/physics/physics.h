#pragma once
// Colliders, the character controller, sphere queries and trigger delivery.

namespace engine {

class Physics {
public:
    // One fixed step: finds new trigger contacts and delivers OnTriggerEnter.
    void Step(float fixedDeltaTime);
};

}  // namespace engine
