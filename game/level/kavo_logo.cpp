/*
 * Runs the logo as a small state machine. Play picks the full or the brief times and starts at
 * alpha 0; Update then adds frame time to the alpha, next to the wait, and calls back when the
 * wait is over.
 */
#include "game/level/kavo_logo.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"

#include <algorithm>

namespace Kavo {

namespace {
// Summed frame times land a hair short of a whole number of frames.
constexpr float kTimeTolerance = 1e-5f;
}  // namespace

void KavoLogo::Play(std::function<void()> cb, bool brief) {
    m_finishCb = std::move(cb);
    m_playAlphaTime = brief ? m_briefAlphaTime : m_alphaTime;
    m_playShowTime = brief ? m_briefShowTime : m_showTime;
    GetGameObject().SetActive(true);
    m_alpha = 0.0f;
    m_animState = AnimState::FADE_IN;
    SetLogoAlpha(0.0f);
}

void KavoLogo::SetLogoAlpha(float alpha) {
    if (m_logo) m_logo->SetColor({1.0f, 1.0f, 1.0f, alpha});
}

void KavoLogo::Update() {
    const float dt = engine::Time::DeltaTime();
    switch (m_animState) {
        case AnimState::FADE_IN:
            // With a fade of 0.4 and frames of 0.1, alpha grows by 0.25 a frame and is full after
            // four.
            m_alpha = std::clamp(m_alpha + dt / m_playAlphaTime, 0.0f, 1.0f);
            if (m_alpha >= 1.0f - kTimeTolerance) {
                m_alpha = 1.0f;
                m_animState = AnimState::SHOW;
            }
            SetLogoAlpha(m_alpha);
            break;
        case AnimState::SHOW:
            m_currentShowTime += dt;
            if (m_currentShowTime >= m_playShowTime - kTimeTolerance) {
                // Leaving SHOW here keeps later updates from calling back again.
                m_animState = AnimState::INIT;
                if (m_finishCb) m_finishCb();
            }
            break;
        case AnimState::INIT:
        case AnimState::FADE_OUT:
            break;
    }
}

}  // namespace Kavo
