#pragma once
// InitScene: the boot scene's starter. Starts the analytics service, plays the logo, then
// loads the game scene.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace Kavo {
class KavoLogo;
}

class InitScene : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<Kavo::KavoLogo> m_logo;

    void Start() override;
};
