/*
 * Shows score pops from a fixed pool that Awake clones once. PlayAnim picks a pop, moves it from
 * scene space to UI space and starts it; the pop returns to the pool by switching its own object
 * off.
 */
#include "game/ui/common_add_score_anim_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/level/main_camera.h"
#include "game/ui/add_score_anim_unit.h"
#include "game/ui/ui_mgr.h"

void CommonAddScoreAnimUI::Awake() {
    UIWindow::Awake();
    if (!m_unit) {
        engine::Log::Error("CommonAddScoreAnimUI {0} has no score pop to clone", GetGameObject().Name());
        return;
    }
    engine::World& world = GetGameObject().GetWorld();
    for (int i = 0; i < kUnitCount; ++i) {
        engine::GameObject* clone = world.Clone(m_unit->GetGameObject(), &GetTransform());
        if (AddScoreAnimUnit* unit = clone ? clone->GetComponent<AddScoreAnimUnit>() : nullptr)
            m_units.emplace_back(unit);
    }
}

// Active state is the only busy mark. With all 20 pops showing, the next request takes the first
// one again, cutting its rise short.
AddScoreAnimUnit* CommonAddScoreAnimUI::GetUnit() const {
    for (const auto& unit : m_units)
        if (unit && !unit->GetGameObject().ActiveSelf()) return unit.Get();
    return m_units.empty() ? nullptr : m_units.front().Get();
}

void CommonAddScoreAnimUI::PlayAnim(int addValue, const glm::vec3& targetPos) {
    AddScoreAnimUnit* unit = GetUnit();
    UIMgr* ui = UIMgr::Instance();
    const MainCamera* rig = MainCamera::Instance();
    const engine::Camera* sceneCamera = rig ? rig->Camera() : nullptr;
    if (!unit || !ui || !ui->UICamera || !sceneCamera) return;
    // Screen coordinates link the two cameras: the scene camera projects the point, then the UI
    // camera places it among the canvases. The position must be set before Play reads it.
    const glm::vec3 screen = sceneCamera->WorldToScreenPoint(targetPos);
    unit->GetTransform().SetPosition(ui->UICamera->ScreenToWorldPoint(screen));
    unit->Play(addValue);
}
