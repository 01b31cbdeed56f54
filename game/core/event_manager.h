#pragma once
// EventManager: the synchronous event bus, a service reached through Singleton. Listeners
// register per event id with a priority (higher first, equal ones in registration order); a
// send delivers to the event's list as it stood when the send began (less the subscriptions
// removed meanwhile), so handlers may send, register and remove freely, and the first
// listener that answers ends the dispatch. A send walks the list's own storage; a handler that
// changes a list during a send sets that storage aside for the sends walking it and changes a
// copy, so a send itself never copies and records nothing but its nesting depth.

#include "engine/core/component.h"
#include "game/core/i_event_listener.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Kavo::Event {

class EventManager : public engine::Component {
public:
    class ListenerContainer {
    public:
        ListenerContainer(IEventListener* listener, int priority) : m_listener(listener), m_priority(priority) {}
        // A subscription the send calls directly: `data`'s callback (never empty), while
        // `active` is set, or always when the subscription runs while inactive.
        ListenerContainer(IEventListener* listener, int priority, const EventListenerData* data, const bool* active)
            : m_listener(listener), m_priority(priority), m_data(data), m_runs(RunsWhile(data, active)) {}
        IEventListener* Listener() const { return m_listener; }
        int Priority() const { return m_priority; }
        const EventListenerData* Data() const { return m_data; }
        // Takes the container out of a send: it is skipped from then on.
        void Silence() { m_listener = nullptr, m_data = nullptr; }
        // Calls `to`'s subscription from then on.
        void Reroute(const ListenerContainer& to) { m_data = to.m_data, m_runs = to.m_runs; }
        std::optional<EventResult> Deliver(int eventName, const EventData& eventData) const {
            if (m_data) [[likely]] {
                if (!*m_runs) return std::nullopt;
                return m_data->Callback(eventData);
            }
            return m_listener ? m_listener->OnEvent(eventName, eventData) : std::nullopt;
        }
        // Negative when this one goes first: a higher priority sorts earlier; an absent
        // container compares equal.
        int CompareTo(const ListenerContainer* other) const;

    private:
        static constexpr bool kAlways = true;
        static const bool* RunsWhile(const EventListenerData* data, const bool* active) {
            return data && data->CallWhenInactive ? &kAlways : active;
        }

        IEventListener* m_listener;
        int m_priority;
        const EventListenerData* m_data = nullptr;  // null: the send asks the listener
        const bool* m_runs = nullptr;               // the flag that lets the subscription run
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
    // Inlined into every sender: the send is a walk of the list, and a call would cost as much.
    [[gnu::always_inline]] std::optional<EventResult> SendEvent(int eventName, const EventData& eventData = {});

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
    // The storage of a list as it stood before a handler changed the list, kept for the sends
    // that walk it until the outermost send ends.
    struct SetAside {
        const Listeners* list;
        Listeners containers;
    };
    class SendScope;

    // Ids from 0 up to here, the game's own among them, find their list by index.
    static constexpr int kIndexedEvents = 64;

    // The event's list, or null when the event never had a registration.
    Listeners* Find(int eventName) const {
        const auto index = static_cast<unsigned>(eventName);
        return index < kIndexedEvents ? m_indexed[index] : FindOrdered(eventName);
    }
    template <class Entries>
    static auto LowerBound(Entries& entries, int eventName);
    Listeners* FindOrdered(int eventName) const;
    Listeners& FindOrAdd(int eventName);
    // Before `list` changes: during a send, moves its storage aside for the sends that may be
    // walking it and lets the list go on in a copy.
    void SetAsideForSends(Listeners& list);
    void Register(int eventName, const ListenerContainer& added);
    void RemoveFrom(Listeners& list, const IEventListener& listener);
    // Applies `change` to the containers of the listener in the storage set aside from `list`
    // (from every list when null), which sends in progress walk.
    template <class Change>
    void ChangeSetAside(const Listeners* list, const IEventListener& listener, Change change);
    // Out of the way of every send: a change during a send is rare.
    [[gnu::noinline, gnu::cold]] void FreeDeferred();

    // Ordered by event id: a game has a few dozen events, and a binary search over them is
    // cheaper than hashing.
    std::vector<EventListeners> m_eventListeners;
    std::array<Listeners*, kIndexedEvents> m_indexed{};  // the lists of the indexed ids
    size_t m_sendDepth = 0;
    // Both freed when the outermost send ends; m_deferred tells whether either holds anything.
    bool m_deferred = false;
    std::vector<SetAside> m_setAside;
    std::vector<std::unique_ptr<EventListenerData>> m_retired;
};

// Counts a send's nesting depth for as long as the send runs; the outermost send frees on its
// way out what was set aside or retired meanwhile.
class EventManager::SendScope {
public:
    explicit SendScope(EventManager& bus) : m_bus(bus) { ++m_bus.m_sendDepth; }
    ~SendScope() {
        if (--m_bus.m_sendDepth == 0 && m_bus.m_deferred) m_bus.FreeDeferred();
    }
    SendScope(const SendScope&) = delete;
    SendScope& operator=(const SendScope&) = delete;

private:
    EventManager& m_bus;
};

inline std::optional<EventResult> EventManager::SendEvent(int eventName, const EventData& eventData) {
    const Listeners* list = Find(eventName);
    if (!list) return std::nullopt;
    const SendScope scope(*this);
    // What this send walks stays as it is until the send ends, set aside if the list changes.
    const ListenerContainer* const walked = list->data();
    const size_t count = list->size();
    for (size_t i = 0; i < count; ++i)
        if (std::optional<EventResult> result = walked[i].Deliver(eventName, eventData)) return result;
    return std::nullopt;
}

}  // namespace Kavo::Event
