#include "game/core/event_listener.h"

#include "game/core/singleton.h"

#include <iterator>

namespace Kavo::Event {

// A base constructor reaches only this class's OnActiveChanged; a derived class that needs
// the call on construction makes it itself once it is complete.
EventListener::EventListener() { SetActive(true); }

EventListener::~EventListener() {
    EventManager* bus = m_bus.Get();
    if (!bus) return;
    // Must come before the callbacks are handed over: afterwards no container points at this
    // object or its data.
    bus->ForgetListener(*this);
    for (Subscription& entry : m_eventListeners) bus->Retire(std::move(entry.data));
}

void EventListener::SetActive(bool active) {
    m_active = active;
    OnActiveChanged();
}

void EventListener::Subscribe(int eventName, EventCallback callback, bool callWhenInactive, int priority) {
    // An empty callback never answers; the bus calls every callback without asking.
    if (!callback) callback = [](const EventData&) -> std::optional<EventResult> { return std::nullopt; };
    if (const auto earlier = Find(m_eventListeners, eventName); earlier != m_eventListeners.end()) Retire(earlier);
    m_eventListeners.push_back(
        {eventName, std::make_unique<EventListenerData>(EventListenerData{std::move(callback), callWhenInactive})});
    EventManager& bus = Singleton<EventManager>::Instance();
    m_bus = engine::Ref<EventManager>(bus);
    bus.RegisterSubscription(eventName, *this, priority, *m_eventListeners.back().data, m_active);
}

void EventListener::StopListenForEvent(int eventName) {
    const auto entry = Find(m_eventListeners, eventName);
    if (entry == m_eventListeners.end()) return;
    Retire(entry);
    if (EventManager* bus = m_bus.Get()) bus->RemoveListener(eventName, *this);
}

bool EventListener::IsListener(int eventName) const {
    return Find(m_eventListeners, eventName) != m_eventListeners.end();
}

std::optional<EventResult> EventListener::OnEvent(int eventName, const EventData& eventData) {
    const auto entry = Find(m_eventListeners, eventName);
    if (entry == m_eventListeners.end()) return std::nullopt;
    const EventListenerData& data = *entry->data;
    if (!(m_active || data.CallWhenInactive)) return std::nullopt;
    return data.Callback(eventData);
}

void EventListener::Destroy() {
    EventManager* bus = m_bus.Get();
    while (!m_eventListeners.empty()) {
        const auto last = std::prev(m_eventListeners.end());
        // The id is read before Retire, which erases the entry that last points to.
        if (bus) bus->RemoveListener(last->eventName, *this);
        Retire(last);
    }
}

void EventListener::Retire(Table::iterator entry) {
    if (EventManager* bus = m_bus.Get()) bus->Retire(std::move(entry->data));
    m_eventListeners.erase(entry);
}

}  // namespace Kavo::Event
