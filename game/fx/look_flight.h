#pragma once
// LookFlight: the look of a thing that has just gone, carried on to where it went so it eases
// out instead of vanishing in one frame: a taken card squashes and flies onto the tray, a
// carried tile flies onto the plate. The look is moved out from under the thing, which the
// game may then hide or destroy as it always does; the flight destroys the look at its end.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct FlightShape {
    float delay = 0.0f;       // seconds before it sets off
    float squashTime = 0.0f;  // a squash where it stands first: wider and flatter, and back
    float squash = 0.0f;      // how much wider (and flatter) at the squash's deepest
    float flyTime = 0.25f;
    float endScale = 0.3f;    // of its size as it set off
};

class LookFlight : public engine::Component {
public:
    // Moves every child of `thing` under a new object where `thing` stands and flies it to
    // `target`, followed as the target moves.
    static LookFlight& Launch(engine::GameObject& thing, engine::Transform& target, const FlightShape& shape);

    void Update() override;

private:
    engine::Ref<engine::Transform> m_target;
    FlightShape m_shape;
    glm::vec3 m_from{0.0f};
    glm::vec3 m_size{1.0f};
    float m_elapsed = 0.0f;
};
