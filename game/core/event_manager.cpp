/*
 * Keeps one priority-sorted list of listeners per event id and edits those lists while sends may
 * be walking them. Registration goes through Register and removal through RemoveFrom; both call
 * SetAsideForSends before the live list grows or shrinks, then use ChangeSetAside to carry over
 * what running sends must notice. The nesting depth kept by SendScope decides whether old storage
 * and retired callbacks have to wait, and FreeDeferred drops them when the outermost send ends.
 */
#include "game/core/event_manager.h"

#include "engine/core/log.h"

#include <algorithm>
#include <utility>

namespace Kavo::Event {

int EventManager::ListenerContainer::CompareTo(const ListenerContainer* other) const {
    if (!other) return 0;
    // Compares instead of subtracting, so extreme priorities can't overflow. Priority 5 against 3
    // gives -1 and goes first.
    return other->m_priority < m_priority ? -1 : (other->m_priority > m_priority ? 1 : 0);
}

namespace {

// Matches the containers of this very listener.
auto HoldsListener(const IEventListener& listener) {
    return [&listener](const EventManager::ListenerContainer& c) { return c.Listener() == &listener; };
}

}  // namespace

template <class Entries>
inline auto EventManager::LowerBound(Entries& entries, int eventName) {
    return std::lower_bound(entries.begin(), entries.end(), eventName,
                            [](const EventListeners& e, int name) { return e.eventName < name; });
}

EventManager::Listeners* EventManager::FindOrdered(int eventName) const {
    const auto at = LowerBound(m_eventListeners, eventName);
    return at != m_eventListeners.end() && at->eventName == eventName ? at->listeners.get() : nullptr;
}

int EventManager::ListenerCount(int eventName) const {
    const Listeners* list = Find(eventName);
    return list ? static_cast<int>(list->size()) : 0;
}

EventManager::Listeners& EventManager::FindOrAdd(int eventName) {
    auto at = LowerBound(m_eventListeners, eventName);
    if (at == m_eventListeners.end() || at->eventName != eventName) {
        at = m_eventListeners.insert(at, {eventName, std::make_unique<Listeners>()});
        // The cast turns a negative id into a huge index (-1 becomes 4294967295), so it stays out
        // of the array and is found by binary search. The cached pointer survives later inserts
        // because each list is a separate heap object.
        if (const auto index = static_cast<unsigned>(eventName); index < kIndexedEvents)
            m_indexed[index] = at->listeners.get();
    }
    return *at->listeners;
}

void EventManager::SetAsideForSends(Listeners& list) {
    if (m_sendDepth == 0 || list.empty()) return;  // no send walks an empty list's storage
    Listeners copy(list);
    // Moving a vector hands over its buffer, so the raw pointer and count held by SendEvent stay
    // valid. The copy must be made first, as the move empties the list.
    m_setAside.push_back({&list, std::move(list)});  // the walked storage moves along unchanged
    list = std::move(copy);
    m_deferred = true;
}

template <class Change>
void EventManager::ChangeSetAside(const Listeners* list, const IEventListener& listener, Change change) {
    const auto holds = HoldsListener(listener);
    for (SetAside& aside : m_setAside)
        if (!list || aside.list == list)
            for (ListenerContainer& container : aside.containers)
                if (holds(container)) change(container);
}

void EventManager::RegisterListener(int eventName, IEventListener& listener, int priority) {
    Register(eventName, ListenerContainer(&listener, priority));
}

void EventManager::RegisterSubscription(int eventName, IEventListener& listener, int priority,
                                        const EventListenerData& data, const bool& active) {
    Register(eventName, ListenerContainer(&listener, priority, &data, &active));
}

void EventManager::Register(int eventName, const ListenerContainer& added) {
    Listeners& list = FindOrAdd(eventName);
    IEventListener& listener = *added.Listener();
    if (const auto earlier = std::find_if(list.begin(), list.end(), HoldsListener(listener)); earlier != list.end()) {
        engine::Log::Exception("[EventManager] - Listener is already registered for this object.");
        // A bare listener's first registration stands unchanged. A subscription is rerouted in
        // place and keeps its old priority and position, so no storage needs setting aside.
        if (!earlier->Data()) return;
        const auto reroute = [&added](ListenerContainer& container) { container.Reroute(added); };
        reroute(*earlier);
        ChangeSetAside(&list, listener, reroute);
        return;
    }
    // Inserting after every container that does not sort behind the new one is a stable sort.
    const auto before = [](const ListenerContainer& a, const ListenerContainer& b) { return a.CompareTo(&b) < 0; };
    SetAsideForSends(list);
    // With priorities 9, 5, 5, 1, a new 5 lands just before the 1. The search must follow
    // SetAsideForSends, which replaces the list's buffer and would invalidate earlier iterators.
    list.insert(std::upper_bound(list.begin(), list.end(), added, before), added);
}

void EventManager::RemoveFrom(Listeners& list, const IEventListener& listener) {
    const auto holds = HoldsListener(listener);
    // Leaves early so that ForgetListener doesn't copy lists the listener isn't in.
    if (std::none_of(list.begin(), list.end(), holds)) return;
    SetAsideForSends(list);
    std::erase_if(list, holds);
    // A removed subscription leaves the sends in progress; a bare listener is still asked.
    ChangeSetAside(&list, listener, [](ListenerContainer& container) {
        if (container.Data()) container.Silence();
    });
}

void EventManager::RemoveListener(int eventName, IEventListener& listener) {
    if (Listeners* list = Find(eventName)) RemoveFrom(*list, listener);
}

void EventManager::ForgetListener(IEventListener& listener) {
    for (EventListeners& event : m_eventListeners) RemoveFrom(*event.listeners, listener);
    // Needed even after the loop: RemoveFrom leaves bare listeners active in set-aside storage,
    // and skips lists the listener had already left during this send.
    ChangeSetAside(nullptr, listener, [](ListenerContainer& container) { container.Silence(); });
}

void EventManager::Retire(std::unique_ptr<EventListenerData> data) {
    // With no send running, the data is freed as the parameter goes out of scope.
    if (m_sendDepth == 0) return;
    m_retired.push_back(std::move(data));
    m_deferred = true;
}

void EventManager::FreeDeferred() {
    // Taken out before they go: a freed callback's captures may reach the bus again.
    const std::vector<SetAside> setAside = std::exchange(m_setAside, {});
    const std::vector<std::unique_ptr<EventListenerData>> retired = std::exchange(m_retired, {});
    // Cleared before the two locals are destroyed, so if a capture's destructor triggers a send
    // that defers more work, the flag set there isn't lost.
    m_deferred = false;
}

}  // namespace Kavo::Event
