/*
 * Fills a name tag and turns it every frame to match the main camera's rotation. The tag copies
 * the camera's direction instead of looking at its position, so tags at the screen's edges stay
 * parallel to the view.
 */
#include "game/ui/player_name_ui.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/singleton.h"
#include "game/level/main_camera.h"
#include "game/ui/player_name_mgr.h"

// Draws a new flag on each call; use the other overload where the flag must match one shown
// elsewhere.
void PlayerNameUI::Init(const std::string& nameTxt) {
    m_nameTxt->SetText(nameTxt);
    m_flag->SetSprite(Kavo::Singleton<PlayerNameMgr>::Instance().PickRandomFlag());
}

void PlayerNameUI::Init(const std::string& nameTxt, const std::string& flagCode) {
    m_nameTxt->SetText(nameTxt);
    m_flag->SetSprite(PlayerNameMgr::FlagSprite(flagCode));
}

void PlayerNameUI::Update() {
    const MainCamera* mainCamera = MainCamera::Instance();
    if (!mainCamera || !mainCamera->Camera()) return;
    const glm::quat cameraRotation = mainCamera->Camera()->GetTransform().Rotation();
    engine::Transform& tag = GetTransform();
    const glm::vec3 forward = cameraRotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // Passing the camera's own up vector makes the tag follow its roll too.
    tag.LookAt(tag.Position() + forward, cameraRotation * glm::vec3(0.0f, 1.0f, 0.0f));
}
