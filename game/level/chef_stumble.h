#pragma once
// ChefStumble: the chef running into an obstacle. The top ingredient of the carried stack is
// knocked off and tumbles away to the floor, and the chef stumbles: it leans forward and
// slows, then runs on at its speed. It counts the level's hits.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/event_listener.h"

#include <memory>

class IngredientItem;
class PlayerController;

class ChefStumble : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<PlayerController> m_player;
    float m_stumbleTime = 0.6f;   // seconds until the chef runs at its speed again
    float m_slowest = 0.4f;       // of its speed, at the hit
    float m_leanDegrees = 18.0f;  // forward, half-way through
    float m_tumbleTime = 0.7f;

    int ObstaclesHit() const { return m_hits; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnHit();
    void Tumble(IngredientItem& item);
    // 0 at the hit to 1 when the stumble is over; nothing while not stumbling.
    float Progress() const { return m_elapsed / m_stumbleTime; }

    int m_hits = 0;
    bool m_stumbling = false;
    float m_elapsed = 0.0f;
    float m_runSpeed = 0.0f;
    std::unique_ptr<Kavo::Event::EventListener> m_eventListener;
};
