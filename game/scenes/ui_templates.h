#pragma once
// Registers the game's window templates and builds the UI manager's part of the game scene.
// Each window is built in its own file (`*_builder.cpp` beside this one); layouts are in canvas
// units of the 1280-wide canvas, centred on the screen, for portrait phones.
//
// Templates: "UI/CommonStartUI", "UI/FinishUI", "UI/MainHUD", "UI/PopupMsg",
// "UI/LevelProgressUI", "UI/CommonAddScoreAnimUI" (the score-pop window), and the two units
// the windows clone: "UI/CommonMoneyAnimUnit" (one coin) and "UI/AddScoreAnimUnit" (one pop).

namespace engine {
class World;
}

class UIMgr;

void RegisterUITemplates(engine::World& world);

// Builds the window manager with its two canvases (windows, and pop-ups above them), the UI
// camera that sees those canvases, the event system that clicks their buttons and the coin
// burst of UIMgr::PlayMoneyAnim. Call it from a scene builder after RegisterUITemplates.
UIMgr& BuildUIMgr(engine::World& world);
