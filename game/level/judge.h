#pragma once
// Judge: the character at the result stage who reacts to the dish with a clip and an emoji.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <map>
#include <string>

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

enum class JudgeAnim { None = 0, Idle = 1, Win = 2, Lose = 3 };

const char* JudgeAnimName(JudgeAnim anim);

class Judge : public engine::Component {
public:
    // Set by the scene builder.
    engine::Ref<engine::Animator> m_anim;
    std::map<JudgeAnim, std::string> m_animDicts;  // clip name per animation
    std::map<JudgeAnim, engine::Ref<engine::GameObject>> m_emojiDicts;

    void PlayAnim(JudgeAnim anim, bool force);
    void ShowEmoji(JudgeAnim anim);
    JudgeAnim CurrentAnim() const { return m_currentAnim; }

    void Awake() override;

private:
    JudgeAnim m_currentAnim = JudgeAnim::None;
};
