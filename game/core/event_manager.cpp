#include "game/core/event_manager.h"

#include "engine/core/log.h"

#include <algorithm>

namespace Kavo::Event {

int EventManager::ListenerContainer::CompareTo(const ListenerContainer* other) const {
    if (!other) return 0;
    return other->m_priority < m_priority ? -1 : (other->m_priority > m_priority ? 1 : 0);
}

namespace {

// Matches the containers of this very listener.
auto HoldsListener(const IEventListener& listener) {
    return [&listener](const EventManager::ListenerContainer& c) { return c.Listener() == &listener; };
}

}  // namespace

// Counts a send's nesting depth for as long as the send runs; the outermost send frees on its
// way out what was retired meanwhile.
class EventManager::SendScope {
public:
    explicit SendScope(EventManager& bus) : m_bus(bus) { ++m_bus.m_sendDepth; }
    ~SendScope() {
        if (--m_bus.m_sendDepth == 0 && !m_bus.m_retired.empty()) m_bus.FreeRetired();
    }
    SendScope(const SendScope&) = delete;
    SendScope& operator=(const SendScope&) = delete;

private:
    EventManager& m_bus;
};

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

template <class Change>
void EventManager::ChangeCopies(const Listeners* list, const IEventListener& listener, Change change) {
    const auto holds = HoldsListener(listener);
    for (size_t depth = 0; depth < m_sendDepth; ++depth)
        if (Dispatch& dispatch = *m_dispatches[depth]; !dispatch.live && (!list || dispatch.source == list))
            for (ListenerContainer& container : dispatch.copy)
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
        if (!earlier->Data()) return;
        const auto reroute = [&added](ListenerContainer& container) { container.Reroute(added.Data()); };
        reroute(*earlier);
        ChangeCopies(&list, listener, reroute);
        return;
    }
    // Inserting after every container that does not sort behind the new one is a stable sort.
    const auto before = [](const ListenerContainer& a, const ListenerContainer& b) { return a.CompareTo(&b) < 0; };
    DetachDispatches(list);
    list.insert(std::upper_bound(list.begin(), list.end(), added, before), added);
}

void EventManager::RemoveFrom(Listeners& list, const IEventListener& listener) {
    const auto holds = HoldsListener(listener);
    if (std::none_of(list.begin(), list.end(), holds)) return;
    DetachDispatches(list);
    std::erase_if(list, holds);
    // A removed subscription leaves the sends in progress; a bare listener is still asked.
    ChangeCopies(&list, listener, [](ListenerContainer& container) {
        if (container.Data()) container.Silence();
    });
}

void EventManager::RemoveListener(int eventName, IEventListener& listener) {
    if (Listeners* list = Find(eventName)) RemoveFrom(*list, listener);
}

std::optional<EventResult> EventManager::SendEvent(int eventName, const EventData& eventData) {
    const Listeners* list = Find(eventName);
    if (!list) return std::nullopt;
    if (m_sendDepth == m_dispatches.size()) m_dispatches.push_back(std::make_unique<Dispatch>());
    Dispatch& dispatch = *m_dispatches[m_sendDepth];
    dispatch.source = list;
    dispatch.live = list;
    dispatch.walked = list->data();
    const size_t count = list->size();  // a copy has the same length
    const SendScope scope(*this);
    for (size_t i = 0; i < count; ++i)
        if (std::optional<EventResult> result = dispatch.walked[i].Deliver(eventName, eventData)) return result;
    return std::nullopt;
}

void EventManager::ForgetListener(IEventListener& listener) {
    for (EventListeners& event : m_eventListeners) RemoveFrom(*event.listeners, listener);
    ChangeCopies(nullptr, listener, [](ListenerContainer& container) { container.Silence(); });
}

void EventManager::Retire(std::unique_ptr<EventListenerData> data) {
    if (m_sendDepth > 0) m_retired.push_back(std::move(data));
}

void EventManager::FreeRetired() { m_retired.clear(); }

}  // namespace Kavo::Event
