#pragma once
// CommonStartUI: the window over the scene before a run. It shows the level recipe's name, an
// animated hint of the controls and a screen-wide tap area; the tap stops the hint and sends
// ON_TAP_COMMON_START_UI.

#include "engine/core/ref.h"
#include "game/ui/ui_window.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

enum class CommonStartUIType { JoyStick = 0, Slide = 1, Tap = 2, DragAndRelease = 3 };

class CommonStartUI : public UIWindow {
public:
    // Shows the hint group of uiType, starts its animation and the tap area.
    void Init(CommonStartUIType uiType);
    void SetLevelRecipeType(const std::string& recipe);
    // Bound to the tap area.
    void OnTap();
    void OnDisable() override;

    // Set by the template.
    engine::Ref<engine::Transform> m_joytickHandImg;
    std::vector<engine::Ref<engine::Transform>> m_joyStickMovePaths;
    engine::Ref<engine::Transform> m_slidefinger;
    engine::Ref<engine::Transform> m_slidefingerInitPos;  // only its local position is read
    engine::Ref<engine::Transform> m_slidefingerTarget;   // only its local x is read
    engine::Ref<engine::Transform> m_dragAndReleaseHandRoot;
    engine::Ref<engine::Image> m_dragAndReleaseHandImg;
    std::vector<engine::Ref<engine::Transform>> m_dragAndReleaseMovePaths;  // at least one
    engine::Ref<engine::GameObject> m_joyStickRoot;
    engine::Ref<engine::GameObject> m_slideRoot;
    engine::Ref<engine::GameObject> m_tapRoot;
    engine::Ref<engine::GameObject> m_dragAndReeleaseRoot;
    engine::Ref<engine::GameObject> m_tapStartArea;
    engine::Ref<engine::Text> m_recipeNameTxt;
    engine::Ref<engine::GameObject> m_judgeDialogRoot;

private:
    void StopHints();
    void JoyStickInit();
    void SlideInit();
    void DragAndReleaseInit();
    void PlayDragAndReleaseAnim();

    // The drag waypoints' world positions, captured by the first drag-and-release hint.
    std::vector<glm::vec3> m_dragAndReleasePaths;
    bool m_isDisable = false;
};
