#include "game/core/event_listener.h"

#include "game/core/singleton.h"

#include <iterator>

namespace Kavo::Event {

// Counts the callbacks running on this listener; the last one to return frees what was
// retired meanwhile.
class EventListener::CallScope {
public:
    explicit CallScope(EventListener& listener) : m_listener(listener) { ++m_listener.m_callDepth; }
    ~CallScope() {
        if (--m_listener.m_callDepth == 0 && !m_listener.m_retired.empty()) m_listener.FreeRetired();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    EventListener& m_listener;
};

// A base constructor reaches only this class's OnActiveChanged; a derived class that needs
// the call on construction makes it itself once it is complete.
EventListener::EventListener() { SetActive(true); }

EventListener::~EventListener() {
    if (EventManager* bus = m_bus.Get()) bus->ForgetListener(*this);
}

void EventListener::SetActive(bool active) {
    m_active = active;
    OnActiveChanged();
}

void EventListener::Subscribe(int eventName, EventCallback callback, bool callWhenInactive, int priority) {
    if (const auto earlier = Find(m_eventListeners, eventName); earlier != m_eventListeners.end()) Retire(earlier);
    m_eventListeners.push_back(
        {eventName, std::make_unique<EventListenerData>(EventListenerData{std::move(callback), callWhenInactive})});
    EventManager& bus = Singleton<EventManager>::Instance();
    m_bus = engine::Ref<EventManager>(bus);
    bus.RegisterListener(eventName, *this, priority);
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
    if (!(m_active || data.CallWhenInactive) || !data.Callback) return std::nullopt;
    const CallScope call(*this);
    return data.Callback(eventData);
}

void EventListener::Destroy() {
    EventManager* bus = m_bus.Get();
    while (!m_eventListeners.empty()) {
        const auto last = std::prev(m_eventListeners.end());
        if (bus) bus->RemoveListener(last->eventName, *this);
        Retire(last);
    }
}

void EventListener::FreeRetired() { m_retired.clear(); }

void EventListener::Retire(Table::iterator entry) {
    if (m_callDepth > 0) m_retired.push_back(std::move(entry->data));
    m_eventListeners.erase(entry);
}

}  // namespace Kavo::Event
