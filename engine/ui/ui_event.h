#pragma once
// UIEvent: a list of callbacks that a UI control invokes (a button's click, an input field's
// edits). Listeners run in the order they were added; one removed by an earlier listener
// during an Invoke does not run, and one added during an Invoke waits for the next.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
public:
    using Callback = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId AddListener(Callback callback) {
        const ListenerId id = ++m_lastId;
        m_listeners.push_back(std::make_shared<Listener>(Listener{id, std::move(callback), false}));
        return id;
    }

    void RemoveListener(ListenerId id) {
        std::erase_if(m_listeners, [id](const std::shared_ptr<Listener>& listener) {
            if (listener->id != id) return false;
            listener->removed = true;
            return true;
        });
    }

    void RemoveAllListeners() {
        for (const auto& listener : m_listeners) listener->removed = true;
        m_listeners.clear();
    }

    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) const {
        const auto snapshot = m_listeners;
        for (const auto& listener : snapshot)
            if (!listener->removed && listener->callback) listener->callback(args...);
    }

private:
    struct Listener {
        ListenerId id;
        Callback callback;
        bool removed;
    };

    std::vector<std::shared_ptr<Listener>> m_listeners;
    ListenerId m_lastId = 0;
};

}  // namespace engine
