#pragma once
// ChefNameTag: keeps the name tag over the chef showing the stored name and the player's flag,
// also after the name entry stores a new one.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/core/event_listener.h"

#include <memory>

class PlayerNameUI;

class ChefNameTag : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<PlayerNameUI> m_tag;

    void Start() override;
    void OnDestroy() override;

private:
    void Show();

    std::unique_ptr<Kavo::Event::EventListener> m_eventListener;
};
