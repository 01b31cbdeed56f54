#pragma once
// KavoLogo: the maker's logo at boot. Fades in over m_alphaTime, stays for m_showTime, then
// calls back; played briefly, over the m_brief times instead.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <functional>

namespace engine {
class Image;
}

namespace Kavo {

class KavoLogo : public engine::Component {
public:
    enum class AnimState { INIT = 0, FADE_IN = 1, SHOW = 2, FADE_OUT = 3 };

    // Set by the scene builder.
    engine::Ref<engine::Image> m_logo;
    engine::Ref<engine::Image> m_bg;
    float m_alphaTime = 0.4f;
    float m_showTime = 0.8f;
    float m_briefAlphaTime = 0.1f;
    float m_briefShowTime = 0.3f;

    void Play(std::function<void()> cb, bool brief = false);
    AnimState State() const { return m_animState; }
    float Alpha() const { return m_alpha; }

    void Update() override;

private:
    void SetLogoAlpha(float alpha);

    std::function<void()> m_finishCb;
    float m_alpha = 0.0f;
    float m_currentShowTime = 0.0f;
    float m_playAlphaTime = 0.0f;
    float m_playShowTime = 0.0f;
    AnimState m_animState = AnimState::INIT;
};

}  // namespace Kavo
