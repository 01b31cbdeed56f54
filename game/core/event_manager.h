#pragma once
// EventManager: the synchronous event bus, a service reached through Singleton. Listeners
// register per event id with a priority (higher first, equal ones in registration order); a
// send walks a copy of the event's sorted list, so handlers may send, register and remove
// freely, and the first listener that answers ends the dispatch.

#include "engine/core/component.h"
#include "game/core/i_event_listener.h"

#include <optional>
#include <vector>

namespace Kavo::Event {

class EventManager : public engine::Component {
public:
    class ListenerContainer {
    public:
        ListenerContainer(IEventListener* listener, int priority) : m_listener(listener), m_priority(priority) {}
        IEventListener* Listener() const { return m_listener; }
        int Priority() const { return m_priority; }
        // Negative when this one goes first: a higher priority sorts earlier; an absent
        // container compares equal.
        int CompareTo(const ListenerContainer* other) const;

    private:
        IEventListener* m_listener;
        int m_priority;
    };

    void RegisterListener(int eventName, IEventListener& listener, int priority);
    void RemoveListener(int eventName, IEventListener& listener);
    std::optional<EventResult> SendEvent(int eventName, const EventData& eventData = {});

    // For a listener that is going away: removes its every registration and takes it out of
    // the sends in progress, so no dispatch can reach it afterwards.
    void ForgetListener(IEventListener& listener);

    // How many registrations the event has now.
    int ListenerCount(int eventName) const;

private:
    using Listeners = std::vector<ListenerContainer>;
    struct EventListeners {
        int eventName;
        Listeners listeners;  // sorted by priority
    };

    template <class Entries>
    static auto LowerBound(Entries& entries, int eventName);
    // The event's list, or null when the event never had a registration.
    Listeners* Find(int eventName);
    Listeners& FindOrAdd(int eventName);

    // Ordered by event id: a game has a few dozen events, and a binary search over them is
    // cheaper than hashing. A send copies its event's list, so the list is its snapshot.
    std::vector<EventListeners> m_eventListeners;
    // One reusable copy per nesting depth of sends, indexed afresh at every step because a
    // nested send may grow this list.
    std::vector<Listeners> m_sendBuffers;
    size_t m_sendDepth = 0;
};

}  // namespace Kavo::Event
