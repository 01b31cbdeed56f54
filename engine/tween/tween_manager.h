#pragma once
// Runs every live tween once per frame.

namespace engine {

class TweenManager {
public:
    void Step(float deltaTime);
};

}  // namespace engine
