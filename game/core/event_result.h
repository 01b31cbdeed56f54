#pragma once
// The bus's untyped payload and a listener's answer to an event.

#include "game/core/game_state.h"

#include <string>
#include <utility>
#include <variant>

namespace Kavo::Event {

// An event payload: absent (monostate), a boolean, an integer, a string or a GameState.
using EventData = std::variant<std::monostate, bool, int, std::string, GameState>;

// Returned by a listener that answers an event; answering stops the dispatch.
class EventResult {
public:
    explicit EventResult(EventData response = {}) : m_response(std::move(response)) {}
    const EventData& Response() const { return m_response; }

private:
    EventData m_response;
};

}  // namespace Kavo::Event
