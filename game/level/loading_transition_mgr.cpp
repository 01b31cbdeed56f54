/*
 * Drives one image's alpha up or down and calls back when the fade ends. The public calls differ
 * only in colour, time and direction and meet in PlayEffect, which shows m_uiRoot before the
 * tween. A fade in leaves it shown, and the fade out hides it at its end.
 */
#include "game/level/loading_transition_mgr.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/delayed_calls.h"
#include "engine/tween/tween_factories.h"
#include "engine/ui/image.h"
#include "game/core/scene_instance.h"

LoadingTransitionMgr* LoadingTransitionMgr::Instance() { return Kavo::SceneInstance<LoadingTransitionMgr>::Get(); }

void LoadingTransitionMgr::Awake() { engine::World::Current().DontDestroyOnLoad(GetTransform().Root().GetGameObject()); }

void LoadingTransitionMgr::PlayFadeIn(glm::vec4 color, float time, std::function<void()> finishCb) {
    PlayEffect(color, time, std::move(finishCb), true);
}

void LoadingTransitionMgr::PlayFadeOut(glm::vec4 color, float time, std::function<void()> finishCb) {
    PlayEffect(color, time, std::move(finishCb), false);
}

void LoadingTransitionMgr::PlaySceneFadeIn(std::function<void()> finishCb) {
    PlayFadeIn(m_sceneFadeColor, m_sceneFadeTime, std::move(finishCb));
}

void LoadingTransitionMgr::PlaySceneFadeOut() { PlayFadeOut(m_sceneFadeColor, m_sceneFadeTime, nullptr); }

void LoadingTransitionMgr::PlayEffect(glm::vec4 color, float time, std::function<void()> finishCb, bool isFadeIn) {
    m_color = color;
    if (!m_bg) {
        // Nothing to fade, but what waits for the fade still runs after its time.
        engine::DelayedCall(time, std::move(finishCb));
        return;
    }
    // The start alpha comes from the direction alone; color.w plays no part, so a fade runs the
    // full way between 0 and 1.
    m_bg->SetColor({color.x, color.y, color.z, isFadeIn ? 0.0f : 1.0f});
    if (m_uiRoot) m_uiRoot->SetActive(true);
    engine::Ref<LoadingTransitionMgr> self(this);
    engine::DOFade(*m_bg, isFadeIn ? 1.0f : 0.0f, time).OnComplete([self, finishCb, isFadeIn] {
        // The callback runs first, and self is tested after it because the overlay may be gone by
        // then.
        if (finishCb) finishCb();
        if (!isFadeIn && self && self->m_uiRoot) self->m_uiRoot->SetActive(false);
    });
}
