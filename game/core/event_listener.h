#pragma once
// EventListener: a component's table of event subscriptions. It registers each with the bus,
// which calls the subscription's callback directly on a send. Its owner calls Destroy when it
// goes away; the destructor leaves the bus in any case.

#include "engine/core/ref.h"
#include "game/core/event_manager.h"
#include "game/core/i_event_listener.h"
#include "game/core/interfaces.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Kavo::Event {

class EventListener : public IEventListener, public IDestroyable {
public:
    using EventCallback = Event::EventCallback;
    using EventListenerData = Event::EventListenerData;

    EventListener();
    ~EventListener() override;
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    bool Active() const { return m_active; }
    // Stores the value and then calls OnActiveChanged, also when the value does not change.
    void SetActive(bool active);

    // Replaces an earlier subscription of the same event; the bus keeps the first registration.
    // The handler answers with a std::optional<EventResult>, or returns nothing and never answers.
    template <class Handler>
    void ListenForEvent(int eventName, Handler handler, bool callWhenInactive = false, int priority = 0) {
        if constexpr (std::is_void_v<std::invoke_result_t<Handler&, const EventData&>>) {
            Subscribe(eventName,
                      EventCallback([handler = std::move(handler)](const EventData& data) mutable -> std::optional<EventResult> {
                          handler(data);
                          return std::nullopt;
                      }),
                      callWhenInactive, priority);
        } else {
            Subscribe(eventName, EventCallback(std::move(handler)), callWhenInactive, priority);
        }
    }
    void StopListenForEvent(int eventName);
    bool IsListener(int eventName) const;

    // What a send would do for the event; sends themselves call the subscription directly.
    std::optional<EventResult> OnEvent(int eventName, const EventData& eventData) final;

    // Leaves the bus for every event and forgets every subscription.
    void Destroy() override;

protected:
    virtual void OnActiveChanged() {}

private:
    void Subscribe(int eventName, EventCallback callback, bool callWhenInactive, int priority);

    // A listener holds few subscriptions, so a short list scanned in order beats hashing. Each
    // entry's data stays in place while the list changes, for the bus that calls it.
    struct Subscription {
        int eventName;
        std::unique_ptr<EventListenerData> data;
    };
    using Table = std::vector<Subscription>;

    // A plain scan: the library's unrolled search costs more than it saves on a table of one.
    template <class T>
    static auto Find(T& table, int eventName) {
        auto entry = table.begin();
        while (entry != table.end() && entry->eventName != eventName) ++entry;
        return entry;
    }
    // Drops a subscription; the bus keeps its data while a send may be running its callback.
    void Retire(Table::iterator entry);

    Table m_eventListeners;
    bool m_active = false;
    engine::Ref<EventManager> m_bus;  // the bus this listener registered with
};

}  // namespace Kavo::Event
