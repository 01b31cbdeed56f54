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
    glm::vec4 m_sceneFadeColor{0.0f, 0.0f, 0.0f, 1.0f};
    float m_sceneFadeTime = 0.6f;  // seconds each way

    void PlayFadeIn(glm::vec4 color, float time, std::function<void()> finishCb);
    void PlayFadeOut(glm::vec4 color, float time, std::function<void()> finishCb);
    // The fade between scenes: covers the screen in the scene fade's colour, then uncovers it.
    void PlaySceneFadeIn(std::function<void()> finishCb);
    void PlaySceneFadeOut();

    void Awake() override;

private:
    void PlayEffect(glm::vec4 color, float time, std::function<void()> finishCb, bool isFadeIn);

    glm::vec4 m_color{0.0f, 0.0f, 0.0f, 1.0f};
};
