#pragma once
// IEventListener: what the event bus calls when an event is sent.

#include "game/core/event_result.h"

#include <optional>

namespace Kavo::Event {

class IEventListener {
public:
    virtual ~IEventListener() = default;
    // An answer ends the dispatch and reaches the sender; nullopt lets it go on.
    virtual std::optional<EventResult> OnEvent(int eventName, const EventData& eventData) = 0;
};

}  // namespace Kavo::Event
