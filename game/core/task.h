#pragma once
// Task: one piece of a state's behaviour, active in the sub-states of the mask it was added
// with. Every setting of Active, also one that changes nothing, reaches Show.
//
// A task gets Show(true) once when it is made, before it belongs to any manager. A base
// constructor cannot reach the derived Show, so tasks are made only through Task::Create,
// which calls it on the finished task: a derived constructor takes the CreationKey that only
// Create can make and hands it to Task.

#include "game/core/event_listener.h"
#include "game/core/interfaces.h"

#include <concepts>
#include <memory>
#include <utility>

namespace Kavo::StateManagement {

class StateManager;
class TaskManager;

class Task : public Event::EventListener, public IUpdate {
public:
    class CreationKey {
        CreationKey() = default;
        friend class Task;
    };

    template <std::derived_from<Task> T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        std::shared_ptr<T> task = std::make_shared<T>(CreationKey{}, std::forward<Args>(args)...);
        static_cast<Task&>(*task).OnActiveChanged();
        return task;
    }

    explicit Task(CreationKey) {}

    // That of its task manager; none outside a manager.
    StateManager* GetStateManager() const;
    // Set by AddTask; none before, and again after the manager's Destroy.
    TaskManager* GetTaskManager() const { return m_taskManager; }

    virtual void Show(bool show) = 0;
    void Update(float deltaTime) override = 0;

protected:
    void OnActiveChanged() final { Show(Active()); }

private:
    friend class TaskManager;
    TaskManager* m_taskManager = nullptr;
};

}  // namespace Kavo::StateManagement
