#pragma once
// PickupFeedback: what the player sees of a pickup beside the stack itself. A wrong pickup
// flashes the screen's edges red and wobbles the stack on the tray; at the finish line the
// carried tiles fly one by one onto the plate as the stack is taken away. It listens to the
// bus and changes no state of the level. Placed once in the game scene.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/event_listener.h"
#include "game/fx/look_flight.h"

#include <memory>
#include <string>

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

class PickupFeedback : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::CanvasGroup> m_edgeFlash;  // the red edges, clear at rest
    float m_flashTime = 0.35f;
    engine::Ref<engine::Transform> m_serveTo;      // the plate
    FlightShape m_serveFlight;
    float m_serveStagger = 0.07f;  // seconds between one tile's flight and the next's
    float m_wobbleTime = 0.5f;
    float m_wobbleAngle = 10.0f;   // degrees of the first swing
    float m_wobbleSwings = 3.0f;   // back-and-forths over the wobble

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnPickup(const std::string& ingredientKey);
    void ServeStack();

    std::unique_ptr<Kavo::Event::EventListener> m_eventListener;
    float m_wobbleLeft = 0.0f;
    bool m_served = false;
};
