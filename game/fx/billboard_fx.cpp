/*
 * Copies the camera's facing instead of turning towards it: the object looks at its own position
 * plus the camera's rotated z axis.
 */
#include "game/fx/billboard_fx.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/level/main_camera.h"

void BillboardFx::Update() {
    MainCamera* rig = MainCamera::Instance();
    engine::Camera* camera = rig ? rig->Camera() : nullptr;
    if (!camera) return;
    const glm::quat q = camera->GetTransform().Rotation();
    engine::Transform& own = GetTransform();
    own.LookAt(own.Position() + q * glm::vec3(0, 0, 1), q * glm::vec3(0, 1, 0));
}
