#include "game/core/event_manager.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Kavo::Event {

int EventManager::ListenerContainer::CompareTo(const ListenerContainer* other) const {
    if (!other) return 0;
    return other->m_priority < m_priority ? -1 : (other->m_priority > m_priority ? 1 : 0);
}

namespace {

// Counts a send's nesting depth for as long as the send runs.
class DepthScope {
public:
    explicit DepthScope(size_t& depth) : m_depth(depth) { ++m_depth; }
    ~DepthScope() { --m_depth; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    size_t& m_depth;
};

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

EventManager::Listeners* EventManager::Find(int eventName) {
    const auto at = LowerBound(m_eventListeners, eventName);
    return at != m_eventListeners.end() && at->eventName == eventName ? at->listeners.get() : nullptr;
}

int EventManager::ListenerCount(int eventName) const {
    const auto at = LowerBound(m_eventListeners, eventName);
    return at != m_eventListeners.end() && at->eventName == eventName ? static_cast<int>(at->listeners->size()) : 0;
}

EventManager::Listeners& EventManager::FindOrAdd(int eventName) {
    auto at = LowerBound(m_eventListeners, eventName);
    if (at == m_eventListeners.end() || at->eventName != eventName)
        at = m_eventListeners.insert(at, {eventName, std::make_unique<Listeners>()});
    return *at->listeners;
}

void EventManager::DetachDispatches(const Listeners& list) {
    for (size_t depth = 0; depth < m_sendDepth; ++depth) {
        Dispatch& dispatch = *m_dispatches[depth];
        if (dispatch.live != &list) continue;
        dispatch.copy.assign(list.begin(), list.end());
        dispatch.walked = dispatch.copy.data();
        dispatch.live = nullptr;
    }
}

void EventManager::RegisterListener(int eventName, IEventListener& listener, int priority) {
    Listeners& list = FindOrAdd(eventName);
    if (std::any_of(list.begin(), list.end(), HoldsListener(listener))) {
        engine::Log::Exception("[EventManager] - Listener is already registered for this object.");
        return;
    }
    // Inserting after every container that does not sort behind the new one is a stable sort.
    const ListenerContainer added(&listener, priority);
    const auto before = [](const ListenerContainer& a, const ListenerContainer& b) { return a.CompareTo(&b) < 0; };
    DetachDispatches(list);
    list.insert(std::upper_bound(list.begin(), list.end(), added, before), added);
}

void EventManager::RemoveFrom(Listeners& list, const IEventListener& listener) {
    const auto holds = HoldsListener(listener);
    if (std::none_of(list.begin(), list.end(), holds)) return;
    DetachDispatches(list);
    std::erase_if(list, holds);
}

void EventManager::RemoveListener(int eventName, IEventListener& listener) {
    if (Listeners* list = Find(eventName)) RemoveFrom(*list, listener);
}

std::optional<EventResult> EventManager::SendEvent(int eventName, const EventData& eventData) {
    const Listeners* list = Find(eventName);
    if (!list) return std::nullopt;
    if (m_sendDepth == m_dispatches.size()) m_dispatches.push_back(std::make_unique<Dispatch>());
    Dispatch& dispatch = *m_dispatches[m_sendDepth];
    dispatch.live = list;
    dispatch.walked = list->data();
    const size_t count = list->size();  // a copy has the same length
    const DepthScope scope(m_sendDepth);
    for (size_t i = 0; i < count; ++i) {
        IEventListener* listener = dispatch.walked[i].Listener();  // null once the listener is gone
        if (!listener) continue;
        if (std::optional<EventResult> result = listener->OnEvent(eventName, eventData)) return result;
    }
    return std::nullopt;
}

void EventManager::ForgetListener(IEventListener& listener) {
    for (EventListeners& event : m_eventListeners) RemoveFrom(*event.listeners, listener);
    const auto holds = HoldsListener(listener);
    for (size_t depth = 0; depth < m_sendDepth; ++depth)
        if (Dispatch& dispatch = *m_dispatches[depth]; !dispatch.live)
            for (ListenerContainer& container : dispatch.copy)
                if (holds(container)) container = ListenerContainer(nullptr, container.Priority());
}

}  // namespace Kavo::Event
