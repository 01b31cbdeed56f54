#pragma once
// PointerFeed: the engine's one pointer made of a platform's mouse and fingers. The left mouse
// button or the first finger to go down holds the pointer until it lifts; meanwhile the other
// fingers and the other device are left out. A mouse with no button down still moves the
// pointer, as on a desktop. Positions are the letterbox's logical pixels.

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

namespace engine {

class Input;

class PointerFeed {
public:
    enum class Device { Mouse, Finger };

    // `finger` tells fingers apart; the mouse has one.
    void Down(Input& input, Device device, int64_t finger, glm::vec2 at);
    void Move(Input& input, Device device, int64_t finger, glm::vec2 at);
    void Up(Input& input, Device device, int64_t finger, glm::vec2 at);
    // Lets go of a held pointer (the application leaves while a finger is down): it comes back
    // to a pointer at rest, and that finger's own lift is then left out.
    void Lift(Input& input);

private:
    bool Holds(Device device, int64_t finger) const;

    std::optional<Device> m_holder;
    int64_t m_finger = 0;
};

}  // namespace engine
