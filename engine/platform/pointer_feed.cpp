/*
 * Lets one holder at a time drive the pointer: Down claims it, Up or Lift frees it.
 */
#include "engine/platform/pointer_feed.h"

#include "engine/input/input.h"

namespace engine {

bool PointerFeed::Holds(Device device, int64_t finger) const {
    return m_holder == device && (device == Device::Mouse || m_finger == finger);
}

void PointerFeed::Down(Input& input, Device device, int64_t finger, glm::vec2 at) {
    if (m_holder) return;
    m_holder = device;
    m_finger = finger;
    input.PressAt(at);
}

void PointerFeed::Move(Input& input, Device device, int64_t finger, glm::vec2 at) {
    // A free pointer follows the mouse, but not a finger.
    if (Holds(device, finger) || (device == Device::Mouse && !m_holder)) input.MoveTo(at);
}

void PointerFeed::Up(Input& input, Device device, int64_t finger, glm::vec2 at) {
    if (!Holds(device, finger)) return;
    // Moved first, so the release happens where the finger or button lifted.
    input.MoveTo(at);
    Lift(input);
}

void PointerFeed::Lift(Input& input) {
    // Makes a repeated Lift harmless.
    if (!m_holder) return;
    input.Release();
    m_holder.reset();
}

}  // namespace engine
