/*
 * Each late frame turns the depth along the camera's view direction, not the straight distance,
 * into the group's alpha. With m_fadeTo 2 and m_fadeFrom 4, a depth of 3 gives 0.5.
 */
#include "game/fx/near_camera_ui_fade.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "game/level/main_camera.h"

#include <glm/glm.hpp>

void NearCameraUIFade::LateUpdate() {
    MainCamera* rig = MainCamera::Instance();
    const engine::Camera* camera = rig ? rig->Camera() : nullptr;
    if (!camera || !m_group) return;
    const engine::Transform& view = camera->GetTransform();
    const float depth = glm::dot(GetTransform().Position() - view.Position(), view.Forward());
    m_group->SetAlpha(glm::smoothstep(m_fadeTo, m_fadeFrom, depth));
}
