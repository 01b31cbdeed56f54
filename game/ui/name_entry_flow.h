#pragma once
// NameEntryFlow: the first start asks for the player's name. While no name is stored, the name
// entry stands over the start screen: its start button keeps the name and starts the run, and
// a tap on the start screen starts the run as ever, keeping the name as typed so far (the
// stored default when nothing was typed). Either way a name is stored, so it asks once.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/event_listener.h"

#include <memory>
#include <string>

namespace engine {
class Transform;
}
class RunnerIOStartUI;

class NameEntryFlow : public engine::Component {
public:
    // Set by the scene builder: the entry's template and where it opens.
    std::string m_entryTemplate;
    engine::Ref<engine::Transform> m_canvas;

    // The open name entry, or nullptr.
    RunnerIOStartUI* OpenEntry() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Close(bool startRun);

    engine::Ref<RunnerIOStartUI> m_entry;
    bool m_open = false;
    std::unique_ptr<Kavo::Event::EventListener> m_eventListener;
};
