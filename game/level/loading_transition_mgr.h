#pragma once
// LoadingTransitionMgr: the full-screen overlay that survives scene loads and fades to a colour
// and back between scenes.

#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <glm/glm.hpp>

#include <functional>

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class LoadingTransitionMgr : public engine::Component {
public:
    static LoadingTransitionMgr* Instance();

    // Set by the scene builder.
    engine::Ref<engine::Image> m_bg;
    engine::Ref<engine::GameObject> m_uiRoot;

    void PlayFadeIn(glm::vec4 color, float time, std::function<void()> finishCb);
    void PlayFadeOut(glm::vec4 color, float time, std::function<void()> finishCb);

    void Awake() override;

private:
    void PlayEffect(glm::vec4 color, float time, std::function<void()> finishCb, bool isFadeIn);

    glm::vec4 m_color{0.0f, 0.0f, 0.0f, 1.0f};
};
