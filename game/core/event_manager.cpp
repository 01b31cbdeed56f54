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
auto EventManager::LowerBound(Entries& entries, int eventName) {
    return std::lower_bound(entries.begin(), entries.end(), eventName,
                            [](const EventListeners& e, int name) { return e.eventName < name; });
}

EventManager::Listeners* EventManager::Find(int eventName) {
    const auto at = LowerBound(m_eventListeners, eventName);
    return at != m_eventListeners.end() && at->eventName == eventName ? &at->listeners : nullptr;
}

int EventManager::ListenerCount(int eventName) const {
    const auto at = LowerBound(m_eventListeners, eventName);
    return at != m_eventListeners.end() && at->eventName == eventName ? static_cast<int>(at->listeners.size()) : 0;
}

EventManager::Listeners& EventManager::FindOrAdd(int eventName) {
    auto at = LowerBound(m_eventListeners, eventName);
    if (at == m_eventListeners.end() || at->eventName != eventName) at = m_eventListeners.insert(at, {eventName, {}});
    return at->listeners;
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
    list.insert(std::upper_bound(list.begin(), list.end(), added, before), added);
}

void EventManager::RemoveListener(int eventName, IEventListener& listener) {
    Listeners* list = Find(eventName);
    if (!list) return;
    std::erase_if(*list, HoldsListener(listener));
}

std::optional<EventResult> EventManager::SendEvent(int eventName, const EventData& eventData) {
    const Listeners* list = Find(eventName);
    if (!list) return std::nullopt;
    const size_t depth = m_sendDepth;
    if (m_sendBuffers.size() == depth) m_sendBuffers.emplace_back();
    m_sendBuffers[depth].assign(list->begin(), list->end());
    const size_t count = list->size();
    const DepthScope scope(m_sendDepth);
    for (size_t i = 0; i < count; ++i) {
        IEventListener* listener = m_sendBuffers[depth][i].Listener();  // null once the listener is gone
        if (!listener) continue;
        if (std::optional<EventResult> result = listener->OnEvent(eventName, eventData)) return result;
    }
    return std::nullopt;
}

void EventManager::ForgetListener(IEventListener& listener) {
    const auto holds = HoldsListener(listener);
    for (EventListeners& event : m_eventListeners) std::erase_if(event.listeners, holds);
    for (size_t depth = 0; depth < m_sendDepth; ++depth)
        for (ListenerContainer& container : m_sendBuffers[depth])
            if (holds(container)) container = ListenerContainer(nullptr, container.Priority());
}

}  // namespace Kavo::Event
