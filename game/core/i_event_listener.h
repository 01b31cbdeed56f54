#pragma once
// IEventListener: what the event bus calls when an event is sent, and the subscription an
// EventListener hands the bus so a send can call its callback directly.

#include "game/core/event_result.h"

#include <functional>
#include <optional>

namespace Kavo::Event {

class IEventListener {
public:
    virtual ~IEventListener() = default;
    // An answer ends the dispatch and reaches the sender; nullopt lets it go on.
    virtual std::optional<EventResult> OnEvent(int eventName, const EventData& eventData) = 0;
};

// Returns an answer, or nullopt to let the dispatch go on.
using EventCallback = std::function<std::optional<EventResult>(const EventData&)>;

// One subscription: its callback, and whether it runs while its listener is inactive.
struct EventListenerData {
    EventCallback Callback;
    bool CallWhenInactive = false;
};

}  // namespace Kavo::Event
