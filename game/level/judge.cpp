/*
 * Looks up clips and emojis by JudgeAnim. Awake forces Idle, and later requests go through the
 * same PlayAnim.
 */
#include "game/level/judge.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

const char* JudgeAnimName(JudgeAnim anim) {
    switch (anim) {
        case JudgeAnim::None: return "None";
        case JudgeAnim::Idle: return "Idle";
        case JudgeAnim::Win: return "Win";
        case JudgeAnim::Lose: return "Lose";
    }
    return "None";
}

void Judge::Awake() { PlayAnim(JudgeAnim::Idle, true); }

void Judge::PlayAnim(JudgeAnim anim, bool force) {
    // Skipping a repeat keeps the running clip from being started again; force overrides this.
    if (!force && anim == m_currentAnim) return;
    const auto clip = m_animDicts.find(anim);
    if (clip == m_animDicts.end()) {
        engine::Log::Error("no this anim = {0} can play", JudgeAnimName(anim));
        return;
    }
    // Recorded only once a clip name is found, so a failed request keeps the former state.
    m_currentAnim = anim;
    if (m_anim) m_anim->Play(clip->second);
}

void Judge::ShowEmoji(JudgeAnim anim) {
    const auto emoji = m_emojiDicts.find(anim);
    if (emoji != m_emojiDicts.end() && emoji->second) emoji->second->SetActive(true);
}
