/*
 * Gives the world a builder function for each template path, and assembles the objects the window
 * manager works with: two canvases, a camera, an event system and a coin burst. The manager
 * receives pointers to the canvases, camera and burst, while the objects themselves belong to the
 * world.
 */
#include "game/scenes/ui_templates.h"

#include "game/scenes/coin_burst_builder.h"
#include "game/scenes/finish_ui_builder.h"
#include "game/scenes/level_progress_builder.h"
#include "game/scenes/main_hud_builder.h"
#include "game/scenes/pause_ui_builder.h"
#include "game/scenes/popup_msg_builder.h"
#include "game/scenes/score_pop_builder.h"
#include "game/scenes/start_screen_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/ui/common_money_anim_ui.h"
#include "game/ui/consts.h"
#include "game/ui/ui_mgr.h"

#include <string>

using engine::GameObject;
using engine::World;

namespace {

// Turns a bare window name into its template path, so "MainHUD" becomes "UI/MainHUD".
std::string WindowPath(const std::string& uiName) { return "UI/" + uiName; }

}  // namespace

// The coin and the score pop register under their constants as they stand; windows go through
// WindowPath. A new window needs its own line here, under the name it will be requested by.
void RegisterUITemplates(World& world) {
    world.RegisterTemplate(kCoinTemplate, BuildCoin);
    world.RegisterTemplate(kScorePopTemplate, BuildScorePop);
    world.RegisterTemplate(WindowPath(Consts::UI::CommonStartUI), BuildCommonStartUI);
    world.RegisterTemplate(WindowPath(Consts::UI::FinishUI), BuildFinishUI);
    world.RegisterTemplate(WindowPath(Consts::UI::MainHUD), BuildMainHUD);
    world.RegisterTemplate(WindowPath(Consts::UI::PopupMsg), BuildPopupMsg);
    world.RegisterTemplate(WindowPath(Consts::UI::PauseUI), BuildPauseUI);
    world.RegisterTemplate(WindowPath(Consts::UI::LevelProgressUI), BuildLevelProgressUI);
    world.RegisterTemplate(WindowPath(kCommonAddScoreAnimUIName), BuildCommonAddScoreAnimUI);
}

UIMgr& BuildUIMgr(World& world) {
    auto& ui = world.CreateGameObject("UIMgr").AddComponent<UIMgr>();
    engine::Canvas& uiCanvas = engine::Canvas::Create(world, "UICanvas", 0);
    engine::Canvas& popUpCanvas = engine::Canvas::Create(world, "PopUpCanvas", 10);
    ui.UICanvas = &uiCanvas;
    ui.PopUpCanvas = &popUpCanvas;

    // An orthographic camera whose view is exactly the canvas: one canvas unit per world unit,
    // the canvas plane at z 0 in front of it.
    GameObject& cameraObject = world.CreateGameObject("UICamera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    const engine::Input& input = world.GetInput();
    // Taken from the screen size at the time of this call; nothing here updates the camera
    // afterwards.
    const glm::vec2 canvasSize = engine::RectTransform::CanvasSizeForScreen(input.ScreenWidth(), input.ScreenHeight());
    camera.SetOrthographic(true);
    // The orthographic size is half the view height: a 1080 x 1920 screen with a 1280-wide canvas
    // is about 2276 units tall, giving 1138.
    camera.SetOrthographicSize(canvasSize.y * 0.5f);
    camera.SetNearClipPlane(0.3f);
    camera.SetFarClipPlane(2000.0f);
    // Clears depth but keeps the colours already drawn, so the level stays visible behind the
    // windows. The depth of 10 puts this camera after those with a lower one.
    camera.SetClearFlags(engine::CameraClearFlags::Depth);
    camera.SetDepth(10.0f);
    // It sees the windows' layer only, never the level.
    camera.SetCullingMask(1u << Consts::UILayer::ShowUiLayerNumber);
    // The canvas plane at z 0 is then 1000 units away, well between the clip planes at 0.3 and
    // 2000.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -1000.0f});
    ui.UICamera = &camera;

    world.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();

    // The burst hangs on the pop-up canvas, so its coins fly above the ordinary windows.
    ui.m_moneyAnimUI = &AddMoneyAnim(world, popUpCanvas.GetGameObject(), {0, 0});
    return ui;
}
