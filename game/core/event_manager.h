#pragma once
// EventManager: the synchronous event bus, a service reached through Singleton. Listeners
// register per event id with a priority (higher first, equal ones in registration order); a
// send delivers to the event's list as it stood when the send began (less the subscriptions
// removed meanwhile), so handlers may send, register and remove freely, and the first
// listener that answers ends the dispatch.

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
        // A subscription the send calls directly: `data`'s callback, while `active` or the
        // subscription's inactive rule allow it.
        ListenerContainer(IEventListener* listener, int priority, const EventListenerData* data, const bool* active)
            : m_listener(listener), m_priority(priority), m_data(data), m_active(active) {}
        IEventListener* Listener() const { return m_listener; }
        int Priority() const { return m_priority; }
        const EventListenerData* Data() const { return m_data; }
        // Takes the container out of a send: it is skipped from then on.
        void Silence() { m_listener = nullptr, m_data = nullptr; }
        void Reroute(const EventListenerData* data) { m_data = data; }
        std::optional<EventResult> Deliver(int eventName, const EventData& eventData) const {
            if (m_data) {
                if (!(*m_active || m_data->CallWhenInactive) || !m_data->Callback) return std::nullopt;
                return m_data->Callback(eventData);
            }
            return m_listener ? m_listener->OnEvent(eventName, eventData) : std::nullopt;
        }
        // Negative when this one goes first: a higher priority sorts earlier; an absent
        // container compares equal.
        int CompareTo(const ListenerContainer* other) const;

    private:
        IEventListener* m_listener;
        int m_priority;
        const EventListenerData* m_data = nullptr;  // null: the send asks the listener
        const bool* m_active = nullptr;
    };

    void RegisterListener(int eventName, IEventListener& listener, int priority);
    // Registers a subscription that sends call directly. A listener already registered for
    // the event keeps its first registration, which calls `data` from then on, also in the
    // sends in progress; `data` and `active` stay in place until the registration goes.
    void RegisterSubscription(int eventName, IEventListener& listener, int priority, const EventListenerData& data,
                              const bool& active);
    // Removes every registration of the listener for the event; a subscription is also taken
    // out of the sends in progress.
    void RemoveListener(int eventName, IEventListener& listener);
    std::optional<EventResult> SendEvent(int eventName, const EventData& eventData = {});

    // Frees a subscription that is no longer registered once no send runs: its callback may
    // be the one running.
    void Retire(std::unique_ptr<EventListenerData> data);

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
        const Listeners* source = nullptr;  // the event's list
        const Listeners* live = nullptr;    // null once the send walks its copy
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
    void Register(int eventName, const ListenerContainer& added);
    void RemoveFrom(Listeners& list, const IEventListener& listener);
    // Applies `change` to the containers of the listener in the copies of the sends of `list`
    // (of every list when null).
    template <class Change>
    void ChangeCopies(const Listeners* list, const IEventListener& listener, Change change);
    class SendScope;
    // Out of the way of every send: a retirement during a send is rare.
    [[gnu::noinline, gnu::cold]] void FreeRetired();

    // Ordered by event id: a game has a few dozen events, and a binary search over them is
    // cheaper than hashing.
    std::vector<EventListeners> m_eventListeners;
    // One per nesting depth of sends, each in place while a nested send adds a depth.
    std::vector<std::unique_ptr<Dispatch>> m_dispatches;
    size_t m_sendDepth = 0;
    std::vector<std::unique_ptr<EventListenerData>> m_retired;  // freed when the outermost send ends
};

}  // namespace Kavo::Event
