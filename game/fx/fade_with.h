#pragma once
// FadeWith: keeps the alpha of one graphic that of another, so the
// caption of a picture fades in and out with the picture.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Graphic;
}

class FadeWith : public engine::Component {
public:
    // Set by the builders.
    engine::Ref<engine::Graphic> m_source;
    engine::Ref<engine::Graphic> m_target;

    void LateUpdate() override;
};
