#pragma once
// LevelProgressFollower: the HUD's level progress bar over the run. At the level's start it
// opens the bar with the level's number and the next; while the chef runs, the bar follows it
// from where it started to the finish line; at the finish the bar is full, and the reached
// mark shows when the dish wins.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/event_listener.h"

#include <memory>

namespace engine {
class Transform;
}
class FinalResultScene;
class LevelProgressUI;
class PlayerController;

class LevelProgressFollower : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<PlayerController> m_player;
    engine::Ref<engine::Transform> m_finishLine;
    engine::Ref<FinalResultScene> m_finalResultScene;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Open();
    void Show(float amount);

    std::unique_ptr<Kavo::Event::EventListener> m_eventListener;
    engine::Ref<LevelProgressUI> m_bar;
    bool m_running = false;
    float m_startZ = 0.0f;
    int m_percentShown = -1;
};
