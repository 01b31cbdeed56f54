#pragma once
// EventManager: the synchronous event bus, a service reached through Singleton. Listeners
// register per event id with a priority (higher first, equal ones in registration order); a
// send delivers to the event's list as it stood when the send began, so handlers may send,
// register and remove freely, and the first listener that answers ends the dispatch.

#include "engine/core/component.h"
#include "game/core/i_event_listener.h"

#include <memory>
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
        std::unique_ptr<Listeners> listeners;  // sorted by priority; stays put while events are added
    };
    // A send in progress walks its event's live list. Only when that list is about to change
    // does the send take a copy of it and walk the copy from then on, so a send costs no copy
    // unless a handler changes the very list being delivered.
    struct Dispatch {
        const Listeners* live = nullptr;  // null once the send walks its copy
        const ListenerContainer* walked = nullptr;
        Listeners copy;  // kept between sends, so a copy reuses its storage
    };

    template <class Entries>
    static auto LowerBound(Entries& entries, int eventName);
    // The event's list, or null when the event never had a registration.
    Listeners* Find(int eventName);
    Listeners& FindOrAdd(int eventName);
    // Gives every send walking `list` its copy of it, before the list changes.
    void DetachDispatches(const Listeners& list);
    void RemoveFrom(Listeners& list, const IEventListener& listener);

    // Ordered by event id: a game has a few dozen events, and a binary search over them is
    // cheaper than hashing.
    std::vector<EventListeners> m_eventListeners;
    // One per nesting depth of sends, each in place while a nested send adds a depth.
    std::vector<std::unique_ptr<Dispatch>> m_dispatches;
    size_t m_sendDepth = 0;
};

}  // namespace Kavo::Event
