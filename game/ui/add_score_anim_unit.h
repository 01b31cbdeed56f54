#pragma once
// AddScoreAnimUnit: one score pop, "+N" rising and fading out. Free while its object is off.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class RichText;
}

class AddScoreAnimUnit : public engine::Component {
public:
    void Play(int addValue);

    // Set by the template.
    engine::Ref<engine::RichText> m_addTxt;
};
